/*
 * Plays whole days of the challenge with the automatic player, one test for each day. From the
 * panel it goes level by level to the lobby, claims the reward, and then checks that the player's
 * own restaurants are as they were and that the reward cannot be had twice. Each level needs the
 * win before it, so the first lost level ends that day's test.
 */
#include "challenge_test.h"

#include "game/foundation/player/shop_bean_json.h"
#include "game/lobby/popups/get_res_control.h"

#include <nlohmann/json.hpp>

namespace test {
namespace {

using namespace game;

constexpr double longestLevelSeconds = 400;

// Takes a snapshot of the player's restaurants as JSON, so that two snapshots can be compared
// field by field and a difference names its place.
nlohmann::ordered_json ownRestaurants() {
    nlohmann::ordered_json records;
    for (const ShopBean& shop : GameBean::shopBeans) {
        records.push_back(toJson(shop));
        records.back().erase("shopState"); // the challenge's experience may put the next restaurant up for sale
    }
    return records;
}

class ChallengeCampaign : public ChallengeTest, public testing::WithParamInterface<int> {};

TEST_P(ChallengeCampaign, TheTestPlayerWinsTheDayAndClaimsItsReward) {
    openPanel(GetParam());
    const auto before = ownRestaurants();
    open("ActivityMananger.showActivityLevelInfor");
    for (int played = 1; played <= Event::levelsPerDay; ++played) {
        startLevel();
        game().autoplay(longestLevelSeconds);
        fmt::print("level {}: {} of {} gold, {} customers unserved, {} s left\n", played, hud().takings(),
                   level().data_targetGolds, level().unservedGuests(), hud().secondsLeft());
        // The count rises only with a win, so this stops at a loss before the buttons of a won
        // level are looked for.
        ASSERT_EQ(Event::progress_level, played);
        wait(1);
        // After a win this leads to the next level's panel, from which startLevel() goes on; after
        // the fifth it leads to the lobby.
        open("GameHUD.continueActicity");
    }
    waitForScene("Lobby");

    const int gold = GameBean::playerGolds;
    open("ActivityMananger.getAwarde");
    EXPECT_GT(GameBean::playerGolds, gold);
    EXPECT_EQ(nlohmann::json::parse(Prefs::getString("awardeState_dwj")).at(GetParam()), 2);
    // A JSON diff of two equal documents is an empty array, and a failure prints the changed
    // fields.
    EXPECT_EQ(nlohmann::ordered_json::diff(before, ownRestaurants()).dump(), "[]");

    // Once only: the panel opened again has no reward to give.
    const int claimed = GameBean::playerGolds;
    waitUntil([] { return !GetResControl::instance->isShowing(); });
    back();
    wait(0.4);
    open("LobbyControl.showActivity");
    // Without this check, the two absent buttons below would also pass if the panel had not opened
    // at all.
    EXPECT_TRUE(isShown("challengePanel"));
    EXPECT_FALSE(isShown("challengePanel/claim"));
    EXPECT_FALSE(isShown("challengePanel/start"));
    EXPECT_EQ(GameBean::playerGolds, claimed);
}

// Range leaves out its end, so the days run from 0 to dayCount - 1.
INSTANTIATE_TEST_SUITE_P(Days, ChallengeCampaign, testing::Range(0, ActivityMananger::dayCount));

} // namespace
} // namespace test
