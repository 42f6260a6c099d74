#include "game/foundation/lessons/lesson_cues.h"
#include "game/level/context/game_manager.h"
#include "game/level/food/food_plate_control.h"
#include "game/level/sources/drag_source.h"

namespace game {
namespace {

/// A topping that goes on a wrap or a bowl as it is, and that the wok does not take.
class Shop4RawFoodControl : public DragSource {
public:
    void describe(Schema& schema) override {
        DragSource::describe(schema);
        schema.field("foodType", foodType);
        schema.field("order", order);
    }

private:
    // No lesson asks for a raw topping.
    bool pressInLesson() override { return lessons::running(); }

    void onHover() override { FoodPlateControl::offerStep(foodType, order); }

    // A plate of another dish under the pointer sends it back, even with the bin there too.
    void onDrop() override {
        if (!GameManager::instance->tempEnterFoodPlate)
            dropInBin(*myData);
        else if (FoodPlateControl* plate = FoodPlateControl::hovered(foodType); plate && plate->setState(order))
            playDropSound();
    }

    FoodType foodType = FoodType::shop4_jianbing;
    /// The step that it adds.
    int order = 0;
};

const Registered<Shop4RawFoodControl> registered{"Shop4RawFoodControl"};

} // namespace
} // namespace game
