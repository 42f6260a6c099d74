#pragma once

#include "game/foundation/data/food_type.h"
#include "game/kitchens/japanese/shop5_sushi_type.h"
#include "game/level/sources/drag_source.h"

namespace game {

/// A fish or a seasoning for the sushi board.
class AccessoriesSushiControl : public DragSource {
public:
    void describe(Schema& schema) override;

private:
    void onPickUp() override;
    void onHover() override;
    void onDrop() override;
    void onPutBack() override;

    FoodType foodType = FoodType::shop5_shousi;
    /// Its layer on the board.
    int order = 0;
    Shop5SushiType type = Shop5SushiType::none;
};

} // namespace game
