#pragma once

#include "game/level/food/food_plate_control.h"

namespace game {

/// An endless stock of something that is sold as it is. The stock stays; a picture of one piece is carried.
class ShopItemManager : public FoodPlateControl {
public:
    void describe(Schema& schema) override;

private:
    void wake() override;
    Object& picture() override { return *targetRectTransform; }
    void onPickUp() override;
    bool pressInLesson() override;
    void onPutBack() override;
    bool throwAway() override;
    void destroyFood() override {}

    Handle<Object> targetRectTransform;
};

} // namespace game
