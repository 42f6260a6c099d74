/*
 * Offers rice portions to the hovered sushi board as a layer of type none, by which the board
 * knows rice.
 */
#include "game/kitchens/japanese/shop5_sushi_make_manager.h"
#include "game/level/sources/stack.h"

namespace game {
namespace {

/// The tub of rice portions, which go onto the sushi board.
class Shop5StackItemControl : public Stack {
private:
    void onHover() override {
        if (Shop5SushiMakeManager* board = Shop5SushiMakeManager::hovered(foodType))
            board->setEnterBig(true, order, Shop5SushiType::none);
    }

    // Asks just whether the board is under the pointer; whether it wants rice is settled in
    // give().
    bool isOverTarget() const override { return Shop5SushiMakeManager::hovered(foodType) != nullptr; }

    bool give() override {
        Shop5SushiMakeManager* board = Shop5SushiMakeManager::hovered(foodType);
        // The board refuses a second portion, and false tells Stack that nothing was taken.
        return board && board->setState(order, Shop5SushiType::none);
    }
};

const Registered<Shop5StackItemControl> registered{"Shop5StackItemControl"};

} // namespace
} // namespace game
