/*
 * Checks the display that shows rewards as counted rows, flying icons and a purse, and that
 * refreshes the HUD when the icons are done. The display grants nothing itself: callers change the
 * player's balance, and the purse follows at the refresh. Each test starts a show or a burst on a
 * blank stage, then steps through time while icons and refreshes are counted.
 */
#include "game/lobby/popups/get_res_control.h"

#include "game/foundation/ui/interface_hub.h"
#include "support/blank_stage_test.h"

namespace game {
namespace {

class RewardDisplay : public test::BlankStageTest {
protected:
    void SetUp() override {
        bootToBlankStage();
        InterfaceHub::updateHUD.add(&listener, [this] { ++refreshes; });
    }
    static GetResControl& display() { return *GetResControl::instance; }

    /// Runs for a while and counts the icons that set off.
    int countIcons(double seconds) {
        int count = 0;
        for (int frame = 0; frame < seconds * Time::framesPerSecond; ++frame) {
            for (Object* child : display().object().children())
                if (child->name() == "flyer") {
                    // Renamed so that an icon in flight over many frames is counted once.
                    child->setName("counted");
                    ++count;
                }
            step();
        }
        return count;
    }

    Tracked listener;
    int refreshes = 0;
};

TEST_F(RewardDisplay, CountsRowsUpCapsTheirIconsRefreshesOnceAndGrantsNothing) {
    const int gold = GameBean::playerGolds;
    display().setDate({{RewardKind::gold, 1234, 100}, {RewardKind::gems, 5}});
    wait(1.3);
    EXPECT_EQ(textOf("count0"), "x 1234");
    EXPECT_EQ(textOf("count1"), "x 5");
    EXPECT_EQ(refreshes, 0);
    // The gold row alone asks for 100 icons, yet both rows together send off 60.
    EXPECT_EQ(countIcons(3.5), 60);
    EXPECT_FALSE(display().isShowing() || isShown("counted"));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(GameBean::playerGolds, gold);
}

TEST_F(RewardDisplay, ItsPurseShowsWhereTheIconsLandAndFollowsTheRefresh) {
    GameBean::playerGems = 4;
    display().setDate({{RewardKind::gems, 1, 1}});
    ++GameBean::playerGems; // as a caller grants
    wait(0.5);
    EXPECT_TRUE(isShown("rewards/purse"));
    // Still 4, although the player already owns 5: the purse keeps the balance from the start of
    // the show until the refresh.
    EXPECT_EQ(textOf("rewards/purse/ownGems"), "4");
    wait(2);
    EXPECT_EQ(textOf("rewards/purse/ownGems"), "5");
    waitUntil([] { return !display().isShowing(); }, 4);
    EXPECT_FALSE(isShown("rewards/purse"));
}

TEST_F(RewardDisplay, ABurstWithoutThePanelHasNoCap) {
    display().createRes(RewardKind::experience, {0, 0}, 100);
    EXPECT_FALSE(display().isShowing());
    EXPECT_EQ(countIcons(3), 100);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(RewardDisplay, TheChestShowsItsRowsOnlyOnceItIsOpen) {
    // The second round checks that the chest starts closed again after it has been used.
    for (int chest = 0; chest < 2; ++chest) {
        display().getBoxRewards({{boosterReward(1), 2, 1}});
        wait(0.8);
        EXPECT_FALSE(isShown("item3"));
        EXPECT_EQ(find("rewards/chest").opacity(), 1);
        wait(1.6);
        EXPECT_EQ(textOf("count3"), "x 2");
        waitUntil([] { return !display().isShowing(); }, 4);
    }
}

TEST_F(RewardDisplay, AShowThatBeginsDuringTheLastOnesFadeIsNotCutShort) {
    display().setDate({});
    // Long enough for the empty show to be fading out when the next one begins.
    wait(3.6);
    display().setDate({{RewardKind::gems, 7}});
    wait(2);
    EXPECT_EQ(textOf("count1"), "x 7");
    // Had the old fade gone on, it would have taken the backdrop's opacity with it.
    EXPECT_FLOAT_EQ(find("rewards/backdrop").require<Image>().color().a, 0.667F);
}

} // namespace
} // namespace game
