#pragma once

#include "game/foundation/data/food_type.h"
#include "game/kitchens/japanese/shop5_sushi_type.h"
#include "game/level/food/draggable.h"

namespace game {

/// What the grill gun has made of an eel.
enum class EelState { grilled = 1, burnt };

/// The board on which a piece of sushi is put together, and from which it is carried to a plate.
/// Salmon and tuna are rice, wasabi and the fish; octopus and mackerel are rice, the fish and seaweed; eel is rice,
/// the fish and egg-yolk sauce, and is then grilled.
class Shop5SushiMakeManager : public Draggable {
public:
    static inline Handle<Shop5SushiMakeManager> instance;

    /// The board, if the pointer is over it and it makes this food.
    static Shop5SushiMakeManager* hovered(FoodType type);

    void describe(Schema& schema) override;

    /// Grows while something that would change it is held over it.
    void setEnterBig(bool isEnter, int state, Shop5SushiType type);
    /// Takes an ingredient as the layer `state` if the recipe allows, and says whether it did.
    bool setState(int state, Shop5SushiType type);
    void setManyuState(EelState state);

    bool hasRice() const { return myBaseState; }
    bool hasWasabi() const { return myJiemoState; }
    Shop5SushiType fish() const { return sushiType; }
    /// An eel has its sauce; it may be grilled already.
    bool isReadyForGrill() const { return isManyuZuheDone; }
    bool isFinished() const { return isDone; }
    bool isBurnt() const { return isBurned; }

private:
    void wake() override;
    void start() override { resetData(); }
    void enter() { tempShop5SushiMake = this; }
    void exit();

    Object& picture() override { return *mRectTransform; }
    void onPickUp() override;
    void onHover() override;
    void onDrop() override;
    void onPutBack() override;

    bool accepts(int state, Shop5SushiType type) const;
    bool isChangedBy(int state, Shop5SushiType type) const;
    void add(int state, Shop5SushiType type);
    bool hasLayer(int layer) const;
    void hideLayers();
    void resetData();

    /// The rice, whose price sets the bin's fee.
    const ShopUpgradeData* myRiceData = nullptr;
    FoodType foodType = FoodType::shop5_shousi;
    /// The sushi, which holds all the pictures below.
    Handle<Object> mRectTransform;
    Handle<Object> img_rice;
    Handle<Object> img_jiemo;
    /// For each fish, a picture for each layer.
    std::vector<std::vector<Handle<Object>>> img_shousi;
    Handle<Object> img_manyu_cooked;
    Handle<Object> img_manyu_burnt;
    Handle<Object> eff_manyuMake;
    Handle<Object> eff_manyuBurnt;

    /// The board itself while the pointer is over it.
    Handle<Shop5SushiMakeManager> tempShop5SushiMake;
    bool myBaseState = false;
    bool myJiemoState = false;
    Shop5SushiType sushiType = Shop5SushiType::none;
    /// The layers of `sushiType` that are on.
    std::vector<int> stepState;
    bool isManyuZuheDone = false;
    bool isDone = false;
    bool isBurned = false;
};

} // namespace game
