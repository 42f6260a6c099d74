#pragma once

#include "game/foundation/data/food_type.h"
#include "game/level/food/cookable.h"

namespace game {

class LoopSound;

/// A station that cooks one product at a time and burns it if it is left. The player drags the product onto a plate,
/// or into the bin for a flat fee. A station with no picture of the cooked product hands that over on a tap instead.
class CookStation : public Cookable {
public:
    void describe(Schema& schema) override;

    void touchDown() override;
    /// Starts cooking if the station is empty, and says whether it did.
    bool startWorking();
    bool isWorking() const { return getFoodState() != CookState::empty; }

protected:
    /// What a station's rig plays in each state.
    struct Clips {
        std::string empty = "idle";
        std::string cooking;
        std::string cooked;
        std::string burnt;

        const std::string& of(CookState state) const;
    };

    void start() override;
    void onCooked() override;
    void onBurnt() override;
    void onPickUp() override;
    bool pressInLesson() override { return false; }
    void onPutBack() override;

    /// Shows the station and its product as getFoodState() and isHeld() have them.
    virtual void showState() = 0;
    virtual bool hurriesInLesson() const { return false; }
    virtual void onStarted() {}
    /// A plate or a tap has taken the product, and the station is empty.
    virtual void onHandedOver() {}
    /// The cooked product was let go where no plate took it; the bin still may.
    virtual void onMissed() {}

    /// The state to show on the station, which looks empty while its product is in the hand.
    CookState seenState() const { return isHeld() ? CookState::empty : getFoodState(); }
    /// Empties the station.
    virtual void disactiveItem();

    const ShopUpgradeData* myData = nullptr;
    /// The product as it is carried. The two have one parent; a station whose product never waits has neither.
    Handle<Object> i_trans_cooked;
    Handle<Object> i_trans_burnt;
    Handle<LoopSound> as_sfx_making;

private:
    Object& picture() override;
    void onHover() override;
    void onDrop() override;

    /// The plates that take the product, and as which step.
    FoodType foodType = FoodType::sanmingzhi;
    int order = 0;
    Sound sfx_making = nullptr;
    Sound sfx_burnting = nullptr;
};

} // namespace game
