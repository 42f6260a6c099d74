#pragma once

#include "game/foundation/data/guest_data.h"
#include "game/level/customers/mood.h"
#include "game/prelude.h"

#include <vector>

namespace game {

class FoodPlateControl;
class OrderBubble;

/// One customer: walks in, orders, waits, eats what matches the order, pays and walks on.
class GuestControl : public Component {
public:
    /// One food of the order.
    struct Entry {
        FoodType food{};
        /// Its picture in the bubble, which holds the steps that are wanted. Gone once the food is eaten.
        Handle<FoodPlateControl> icon;
        bool eaten = false;
        /// What it cost; known once it is eaten.
        int price = 0;
    };

    enum class Leaving { served, outOfPatience, closingTime };
    /// Also the factor on the figure's width, which is drawn facing left.
    enum class Heading { left = 1, right = -1 };

    void describe(Schema& schema) override;

    /// Gives a new customer its look's number, its order and the place for its coin bag.
    void setData(int look, const GuestData::GuestWantFood& order, Object& goldPoint);
    /// Sets off for the seat, which is its parent; `exitX` is the street's far end in the world.
    void setDirAndPoint(Heading heading, float exitX);

    /// Whether it would eat the item.
    bool isMatch(const FoodPlateControl& item) const;
    /// Offers the item, and says whether it was eaten. The caller then removes it.
    bool isEat(const FoodPlateControl& item);
    /// Pays for what it ate and leaves, unless it is leaving already.
    void goOut(Leaving reason = Leaving::closingTime);

    const std::vector<Entry>& order() const { return order_; }
    /// At its seat and not yet leaving.
    bool isSeated() const { return isMoveDone; }
    /// On its way out.
    bool isLeaving() const { return isOut; }
    /// It left more than a moment ago.
    bool isDone() const { return isDone_; }
    /// Someone stands in front of it. While it walks it then hides what floats about its figure, the fists above its
    /// head included, which would seem to belong to the other.
    void setCovered(bool covered);
    Mood mood() const { return state; }
    /// In seconds.
    float patienceLeft() const { return waitTime; }

private:
    void start() override;
    void update() override;

    void enter();
    void exit();
    void PuaseGame();
    void ResumeGame();

    void makeIcon(std::size_t row, const std::vector<int>& steps);
    Routine walkIn();
    void sitDown();
    Routine showBubble();
    Routine watchMood();
    Routine walkOut();
    Routine finishSoon();
    void takeStep();
    /// Walks on as `walkClip_` shows it, hushed while it is covered.
    void playWalk();
    bool hasPassed(float worldX) const;

    /// The first entry that the item would satisfy; the number of entries if there is none.
    std::size_t entryFor(const FoodPlateControl& item) const;
    void regainPatience();
    Mood moodOfBar() const;
    /// Takes the mood that the patience bar shows, and says whether it is a new one.
    bool followBar();
    void showLeaving(Leaving reason);
    void createGold();

    Handle<Animator> skeletonAnimation;
    Handle<OrderBubble> viewNeedFood;
    /// The templates of everything that can be ordered here.
    std::vector<Template> needsList;
    Template gold;
    Sound sfx_happy = nullptr;
    Sound sfx_unhappy = nullptr;
    Sound sfx_angry = nullptr;
    /// The length of a step, of which it takes one each frame.
    float oneSecondMoveDistance = 2;
    float waitTimeMax = 15;

    int index = 0;
    std::vector<Entry> order_;
    Handle<Object> transformGoldPonit;
    Heading dir = Heading::left;
    float outPointX = 0;
    float waitTime = 0;
    Mood state = Mood::happy;
    bool isMoveDone = false;
    bool isOut = false;
    bool isDone_ = false;
    /// The clip in which it walks in or out.
    std::string walkClip_;
    bool isCovered_ = false;
};

} // namespace game
