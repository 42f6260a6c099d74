#pragma once

#include "game/lobby/lobby_test.h"
#include "game/lobby/restaurant/shop_infor_control.h"
#include "game/offers/market/market_control.h"

#include <algorithm>

namespace test {

/// The restaurant screen, entered from the lobby by a player who has no lessons.
class RestaurantTest : public LobbyTest {
protected:
    /// Long enough for the clouds to part and the screen to take taps.
    static constexpr double openingSeconds = 2.5;

    static game::ShopBean& truck() { return game::GameBean::getShopBean(0); }

    /// Boots as a player who has won the food truck's first levels with three stars, and has rated the game.
    void bootHavingWon(int levels) {
        enterLobby();
        std::fill_n(truck().level_stars.begin(), levels, 3);
        game::GameBean::isRateGame = true;
    }

    void enterTruck() {
        click("LobbyControl.onClick_ShowShopInfor(0)");
        waitForScene("ShopInforHUD");
        wait(openingSeconds);
    }

    /// Loads the lobby and the screen together, as the end of a level does.
    void returnFromLevel() {
        game::LoadLevel::loadRestaurantScreen();
        step(2);
        waitForScene("ShopInforHUD");
        wait(openingSeconds);
    }

    static void setPurse(int golds, int gems) {
        game::GameBean::playerGolds = golds;
        game::GameBean::playerGems = gems;
        game::MarketControl::updateUI();
    }

    static bool isUsable(std::string_view path) { return find(path).interactable(); }
};

} // namespace test
