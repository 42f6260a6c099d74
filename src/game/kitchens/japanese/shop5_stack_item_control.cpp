#include "game/kitchens/japanese/shop5_sushi_make_manager.h"
#include "game/level/sources/stack.h"
#include "game/tutorials/lesson_hooks.h"

namespace game {
namespace {

const lessons::Steps pressSteps{3, 17, 26};
const lessons::Steps dropSteps{4, 18, 27, 29, 31};

/// The tub of rice portions, which go onto the sushi board.
class Shop5StackItemControl : public Stack {
private:
    bool pressInLesson() override {
        lessons::next(Lesson::japanese, pressSteps);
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

    void onGiven() override { lessons::next(Lesson::japanese, dropSteps); }

    void onPutBack() override {
        Stack::onPutBack();
        lessons::back(Lesson::japanese, dropSteps);
    }
};

const Registered<Shop5StackItemControl> registered{"Shop5StackItemControl"};

} // namespace
} // namespace game
