#include "game/kitchens/icecream/cotton_candy_manager.h"
#include "game/level/sources/drag_source.h"
#include "game/tutorials/lesson_hooks.h"

namespace game {
namespace {

/// A coloured sugar, which starts the cotton-candy machine when it is dropped on it.
class CottonCandyControl : public DragSource {
public:
    void describe(Schema& schema) override {
        DragSource::describe(schema);
        schema.field("foodType", foodType);
    }

private:
    bool pressInLesson() override {
        lessons::next(Lesson::iceCream, {16});
        return lessons::running();
    }

    void onDrop() override {
        CottonCandyManager* machine = CottonCandyManager::instance;
        if (!machine || !machine->isUnderPointer()) {
            dropInBin(*myData);
            return;
        }
        machine->working(foodType);
        lessons::next(Lesson::iceCream, {17});
    }

    void onPutBack() override {
        DragSource::onPutBack();
        lessons::back(Lesson::iceCream, {17}); // a drop on the machine has moved the lesson past this step
    }

    FoodType foodType = FoodType::shop3_candy_yellow;
};

const Registered<CottonCandyControl> registered{"CottonCandyControl"};

} // namespace
} // namespace game
