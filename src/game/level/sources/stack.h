#pragma once

#include "game/foundation/data/food_type.h"
#include "game/level/food/draggable.h"

namespace game {

/// A few portions that a station has made, taken one at a time. It starts every level empty. It tells the lessons of
/// each portion picked up, given and put back.
class Stack : public Draggable {
public:
    void describe(Schema& schema) override;

    /// Fills it, whatever it held and whatever is in the hand.
    void setNumFull();
    int portions() const { return surplusNum; }

protected:
    void start() override;
    void onPickUp() override;
    void onHover() override;
    void onDrop() override;
    void onPutBack() override;

    virtual int refillCount() const { return maxNum; }
    /// Whether a target of its own, a plate of its food type unless a subclass has another, is under the pointer.
    virtual bool isOverTarget() const;
    /// Gives the portion to that target, and says whether it was taken.
    virtual bool give();

    FoodType foodType = FoodType::sanmingzhi;
    /// The step that a portion adds.
    int order = 0;

private:
    /// A portion that nothing took is lost if the stack holds this many again.
    static constexpr int returnLimit = 3;

    Object& picture() override { return *mRectTransformChild; }
    bool canPickUp() const override { return surplusNum > 0; }
    void updateSpxState();

    const ShopUpgradeData* myData = nullptr;
    /// The portion in the hand.
    Handle<Object> mRectTransformChild;
    /// Shown while there is anything on the stack.
    Handle<Object> img_Idle;
    /// One picture for each portion.
    std::vector<Handle<Object>> i_itemList;
    Handle<Object> link_LockImage;
    int maxNum = 3;
    int surplusNum = 0;
};

} // namespace game
