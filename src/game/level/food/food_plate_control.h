#pragma once

#include "game/foundation/data/food_type.h"
#include "game/level/food/draggable.h"

namespace game {

/// Whether a dish takes its steps in any order, or nothing before its base.
enum class PlaceType { Free, Basic };

/// Whatever a customer can be served or can order: a plate, box, bowl or cup, and its icon in an order bubble.
/// A dish is its food type and the preparation steps taken; step 0 is the base and the others are toppings.
class FoodPlateControl : public Draggable {
public:
    static constexpr int baseStep = 0;

    FoodType foodType = FoodType::sanmingzhi;
    std::vector<bool> stepState;

    /// The item under the pointer, if it is of this food type.
    static FoodPlateControl* hovered(FoodType type);
    /// Something that adds this step is being carried: the item under the pointer grows if it would take it.
    static void offerStep(FoodType type, int state);
    /// It is let go. Says whether the item under the pointer took the step.
    static bool giveStep(FoodType type, int state);

    void describe(Schema& schema) override;

    bool hasStep(int state) const { return stepState.at(static_cast<std::size_t>(state)); }
    virtual bool canTake(int state) const;
    /// Takes a preparation step if it can, and says whether it did.
    bool setState(int state);
    /// Grows while something is held over it that would add this step.
    void setEnterBig(bool isEnter, int state);

    /// Turns a fresh copy into an order icon. The list holds a 0 or a 1 for each topping.
    virtual void setNeedFood(const std::vector<int>& needList, bool isInit);
    bool isMatch(const FoodPlateControl& item) const;
    int getPrice() const;

protected:
    void onPickUp() override;
    void onDrop() override;
    void onPutBack() override;

    virtual bool highlightsFor(int state) const { return canTake(state); }
    /// The player has added a step.
    virtual void takeStep(int state) { markStep(state); }
    /// Sets a step's flag and shows it, on a dish or an icon.
    virtual void markStep(int state);

    /// A customer has eaten it.
    virtual void onEaten();
    /// Charges the bin's fee if it is over the bin and may be thrown away, and says whether it was.
    virtual bool throwAway();
    /// It was eaten or thrown away.
    virtual void destroyFood() { object().destroy(); }

    void setGuestNeedView();
    /// Marks the step `firstStep` + i for each 1 at position i of the list.
    void markSteps(const std::vector<int>& needList, int firstStep);
    /// Some step from `first` to `last` is taken.
    bool hasAnyStep(int first, int last) const;
    int stepCount() const { return static_cast<int>(stepState.size()); }

    const ShopUpgradeData* myData = nullptr;
    std::vector<Handle<Object>> img_foods;

private:
    void enter();
    void exit();

    /// Entry i prices step i.
    std::vector<const ShopUpgradeData*> mySeasoningData;
    PlaceType pType = PlaceType::Basic;
};

} // namespace game
