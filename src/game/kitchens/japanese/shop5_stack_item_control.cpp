#include "game/foundation/lessons/lesson_cues.h"
#include "game/kitchens/japanese/shop5_sushi_make_manager.h"
#include "game/level/sources/stack.h"

namespace game {
namespace {

/// The tub of rice portions, which go onto the sushi board.
class Shop5StackItemControl : public Stack {
private:
    bool pressInLesson() override {
        lessons::raise(Cue::pickedUp, object());
        return lessons::running();
    }

    void onHover() override {
        if (Shop5SushiMakeManager* board = Shop5SushiMakeManager::hovered(foodType))
            board->setEnterBig(true, order, Shop5SushiType::none);
    }

    bool give() override {
        Shop5SushiMakeManager* board = Shop5SushiMakeManager::hovered(foodType);
        return board && board->setState(order, Shop5SushiType::none);
    }

    void onGiven() override { lessons::raise(Cue::dropped, object()); }

    void onPutBack() override {
        Stack::onPutBack();
        lessons::raise(Cue::missed, object());
    }
};

const Registered<Shop5StackItemControl> registered{"Shop5StackItemControl"};

} // namespace
} // namespace game
