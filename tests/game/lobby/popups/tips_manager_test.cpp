/*
 * Exercises the pop-ups that one manager puts over the lobby: toasts, level-ups, the request for a
 * rating, the daily sign-in and the video for free gems. Tests call the manager to open a pop-up,
 * press its buttons by handler name, and then read the player's balance and counters from the
 * game's static data. Most effects arrive after a delay, so the waits are part of what is checked.
 */
#include "game/lobby/popups/tips_manager.h"

#include "game/foundation/data/game_data.h"
#include "game/foundation/startup/build_switches.h"
#include "game/offers/challenge/activity_mananger.h"
#include "game/offers/market/market_control.h"
#include "support/blank_stage_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class PopUps : public test::BlankStageTest {
protected:
    void SetUp() override {
        useHost();
        bootToBlankStage();
    }
    static TipsManager& tips() { return *TipsManager::instance; }

    // Opens the offer, starts the video and leaves time for it to end. Whether it pays is left to
    // the caller to check.
    void watchFreeGemsVideo() {
        tips().showCnfirmPlayerVideo();
        click("TipsManager.playVideo");
        wait(1.5);
    }
};

TEST_F(PopUps, ToastsAndPenaltiesComeAndGo) {
    tips().showTipes("first");
    tips().showTipes("second");
    tips().create_t_deductGold(7, {500, -200});
    // Checked before any time passes, while the text is still at the place it was given.
    EXPECT_EQ(withText("-7").worldPosition(), (Vec2{500, -200}));
    wait(1);
    EXPECT_TRUE(showsText("first") && showsText("second"));
    wait(2);
    EXPECT_FALSE(isShown("toast") || showsText("-7"));
}

TEST_F(PopUps, TwoLevelUpsPayOnceForTheLevelReached) {
    const ShopData& secondShop = GameData::shopDataList[1];
    // One level short of what the second restaurant asks for, so the level announced below is the
    // one that unlocks it.
    GameBean::playerLv = secondShop.unlockCondition - 1;
    // Worked out before the level-ups: today's balance and a single payout, though two level-ups
    // are called for.
    const int gold = GameBean::playerGolds + GameData::playerlvData.getGold();
    const int gems = GameBean::playerGems + GameData::playerlvData.getGem();
    tips().showLevelUp();
    tips().showLevelUp();
    wait(0.9);
    EXPECT_FALSE(isShown("p_levelup"));
    wait(0.5);
    EXPECT_TRUE(showsText("您已达到游戏等级" + std::to_string(secondShop.unlockCondition) + "级"));
    EXPECT_EQ(textOf("t_newShopInfor"), secondShop.unlockInfor_cn);
    EXPECT_EQ(find("newShopPic").require<Image>().sprite()->name, "lobby/barbecue");
    back();
    // Nothing is left to close after one step back, so the second call has not stacked another
    // panel under the first.
    EXPECT_FALSE(InterfaceHub::closeTopWindow());
    EXPECT_EQ(GameBean::playerGolds, gold);
    EXPECT_EQ(GameBean::playerGems, gems);

    // Past the unlocking level the panel comes without a picture of a new restaurant, and it pays
    // again.
    ++GameBean::playerLv;
    tips().showLevelUp();
    wait(1.5);
    EXPECT_FALSE(isShown("newShopPic"));
    click("TipsManager.closeLevelUp");
    EXPECT_EQ(GameBean::playerGolds, gold + GameData::playerlvData.getGold());
}

TEST_F(PopUps, PuttingOffTheRatingSetsItsCounterOnlyWhenThatHasRunOut) {
    BuildSwitches::isGoogleVersion = true;
    struct Case {
        const char* button;
        int before, fewest, most;
    };
    // A counter that stands at 0 or below is set to a new value within a range, 3 to 5 by the
    // close button and 6 to 10 by the other. One that still has 2 to go keeps its 2.
    for (const Case& each :
         {Case{"TipsManager.close5XingPingJia", 0, 3, 5}, Case{"TipsManager.xiaci5Pingjia", -1, 6, 10},
          Case{"TipsManager.xiaci5Pingjia", 2, 2, 2}}) {
        GameBean::rate_playLevelCount = each.before;
        tips().show5XingPingJia();
        click(each.button);
        EXPECT_FALSE(tips().p_pingjia->shown());
        EXPECT_THAT(GameBean::rate_playLevelCount, AllOf(Ge(each.fewest), Le(each.most)));
    }
}

TEST_F(PopUps, RatingPaysOnlyInTheStoreFlavourThatHasARatingDialog) {
    const int gems = GameBean::playerGems;
    BuildSwitches::isGoogleVersion = true;
    tips().show5XingPingJia();
    // The panel is opened under one flavour and pressed under the other, so the button itself has
    // to check the flavour.
    BuildSwitches::isGoogleVersion = false;
    click("TipsManager.clickPingjia");
    // Time for a payment to turn up, if there were to be one.
    wait(2);
    EXPECT_TRUE(tips().p_pingjia->shown());
    EXPECT_EQ(GameBean::playerGems, gems);

    BuildSwitches::isGoogleVersion = true;
    click("TipsManager.clickPingjia");
    wait(3);
    EXPECT_TRUE(GameBean::isRateGame);
    EXPECT_TRUE(showsText("x 5"));
    EXPECT_EQ(GameBean::playerGems, gems + 5);
}

TEST_F(PopUps, TheDailySignInLeadsToTheHolidayOneAndOnToItsPack) {
    tips().showSign();
    // Nothing opens until isSignToDay is false.
    EXPECT_FALSE(tips().p_sign->shown());
    GameBean::isSignToDay = false;
    tips().showSign();
    EXPECT_TRUE(tips().p_sign->shown());

    ActivityMananger::isOpenActivity = EventState::open;
    ActivityMananger::isAutoShowActivityLibaoPanel = true;
    // The pack's days run from now until tomorrow, so the pack can be offered when the holiday
    // sheet closes.
    ActivityMananger::activityLibaoBeginTime = {};
    ActivityMananger::activityLibaoEndTime = TimeSpan::fromDays(1);
    tips().closeSign();
    wait(0.6);
    EXPECT_TRUE(isShown("p_sign_sdj"));
    tips().closeSignSdj();
    wait(0.4);
    EXPECT_TRUE(MarketControl::instance->p_sdj_libao->shown());
    // Opening by itself uses up the flag, so the pack does not come up unasked again.
    EXPECT_FALSE(ActivityMananger::isAutoShowActivityLibaoPanel);
}

TEST_F(PopUps, AFreeGemsVideoCountsUnlessItIsTooSoonOrOneTooMany) {
    const int before = GameBean::playerGems;
    watchFreeGemsVideo();
    wait(6);
    const int paid = GameBean::playerGems;
    EXPECT_GT(paid, before);
    // Straight after the first video this one is too soon: the count stays at 1.
    watchFreeGemsVideo();
    EXPECT_EQ(GameBean::adOpenValues, 1);

    GameBean::adCdTime = DateTime::now();
    // With the count at its maximum, one more video neither raises it nor pays.
    GameBean::adOpenValues = GameBean::adOpenMaxValues;
    watchFreeGemsVideo();
    EXPECT_EQ(GameBean::adOpenValues, GameBean::adOpenMaxValues);
    EXPECT_EQ(GameBean::playerGems, paid);
}

} // namespace
} // namespace game
