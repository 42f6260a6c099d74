#pragma once

#include "../lobby/lobby_test.h"
#include "game/lobby/popups/get_res_control.h"
#include "game/offers/market/market_control.h"

namespace test {

/// The lobby, for tests that take offers.
class MarketTest : public LobbyTest {
protected:
    static game::MarketControl& market() { return *game::MarketControl::instance; }

    void openMarket(game::MarketPage page) {
        open(fmt::format("ResourceUiControl.onClick_showMarket({})", static_cast<int>(page)));
    }

    /// Taps a button, and waits for the reward display to go.
    void take(std::string_view button) {
        tap(button);
        waitUntil([] { return !game::GetResControl::instance->isShowing(); });
        wait(0.4);
    }

    /// Nothing of the market is left over the map: a press on a side button gets through, and what it opens closes.
    bool isLobbyFree() {
        if (market().MarktingCanvas->shown() || !canReach(find("offers/gifts")))
            return false;
        tap("offers/gifts");
        const bool opened = isShown("market/giftPage");
        back();
        return opened && !market().MarktingCanvas->shown();
    }
};

} // namespace test
