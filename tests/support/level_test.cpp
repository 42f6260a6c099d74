/*
 * Plays the first restaurant's levels for tests, from loading to the result. The level to load
 * goes through GameBean's stored selection, and later steps poll the running game with waitUntil.
 * Customers are looked up afresh on each poll, and food reaches them through isEat, past the
 * kitchen.
 */
#include "support/level_test.h"

#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/load_level.h"
#include "game/level/counter/gold_control.h"
#include "game/level/customers/guest_manager.h"
#include "game/lobby/popups/tips_manager.h"

namespace test {

using namespace game;

namespace {

constexpr double longestLevel = 300;

GuestControl* firstSeated() {
    // Being seated is not enough: a customer counts once the order bubble is shown as well.
    for (GuestControl* guest : GuestManager::instance->guests())
        if (guest->isSeated() && guest->object().find("bubble")->shown())
            return guest;
    return nullptr;
}

} // namespace

void LevelTest::loadLevel(int level) {
    TipsManager::instance->p_sign->hide();
    GameBean::isSignToDay = true;
    // Must precede loadSelectedLevel, which takes no argument and goes by this stored choice.
    GameBean::setSelectLevel(0, level);
    LoadLevel::loadSelectedLevel();
    waitForScene("GameHUD");
}

void LevelTest::openLevel(int level) {
    // Filled shopBeans mean that the game has booted, so a test may open several levels in one
    // run.
    if (GameBean::shopBeans.empty())
        boot();
    loadLevel(level);
    waitUntil([] { return !GameHUD::isPaused(); });
}

GuestControl& LevelTest::seatedGuest() {
    waitUntil([] { return firstSeated() != nullptr; });
    return *firstSeated();
}

void LevelTest::feed(GuestControl& guest, std::size_t row) {
    // On a refusal ASSERT_TRUE leaves only this function; serve then goes on with the next row.
    ASSERT_TRUE(guest.isEat(*guest.order().at(row).icon));
}

void LevelTest::serve(GuestControl& guest) {
    for (std::size_t row = 0; row < guest.order().size(); ++row)
        if (!guest.order()[row].eaten)
            feed(guest, row);
}

void LevelTest::serveEverybody() {
    waitUntil(
        [] {
            // At most one customer is served per poll, and the bags are emptied in the same poll.
            if (GuestControl* guest = firstSeated())
                serve(*guest);
            for (GoldControl* bag : hud().coinBags())
                bag->getGolds();
            return hud().isResultShown();
        },
        longestLevel);
}

void LevelTest::waitForResult() {
    waitUntil([] { return hud().isResultShown(); }, longestLevel);
}

} // namespace test
