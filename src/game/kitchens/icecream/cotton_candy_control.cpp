/*
 * Turns a dropped sugar into an order for the cotton-candy machine, found through its shared
 * instance, and tells the lesson whether the drag hit or missed.
 */
#include "game/foundation/lessons/lesson_cues.h"
#include "game/kitchens/icecream/cotton_candy_manager.h"
#include "game/level/sources/drag_source.h"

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
    void onDrop() override {
        CottonCandyManager* machine = CottonCandyManager::instance;
        // Without a machine, or with the pointer elsewhere, the sugar can still land in the bin,
        // and no dropped cue is raised.
        if (!machine || !machine->isUnderPointer()) {
            dropInBin(*myData);
            return;
        }
        machine->working(foodType);
        lessons::raise(Cue::dropped, object());
    }

    void onPutBack() override {
        DragSource::onPutBack();
        lessons::raise(Cue::missed, object());
    }

    FoodType foodType = FoodType::shop3_candy_yellow;
};

const Registered<CottonCandyControl> registered{"CottonCandyControl"};

} // namespace
} // namespace game
