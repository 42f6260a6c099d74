/*
 * Checks when adverts, shares, the offer wall and the open-level command take effect and what they
 * pay. The tests drive a started game through SdkContorl or host callbacks, then read the recorded
 * calls, GameBean and stored values.
 */
#include "game/foundation/host/ad_platform.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/lessons/guide_manange.h"
#include "support/state_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class AdvertControllerTest : public test::StateTest {
protected:
    // The routine starts before the focus goes, so the time until it returns counts as the share.
    void shareFor(double secondsAway) {
        SdkContorl::instance->startRoutine(SdkContorl::ShowShare());
        setFocus(false);
        wait(secondsAway);
        setFocus(true);
        step(2);
    }
};

TEST_F(AdvertControllerTest, InterstitialsNeedAdvertModeAndNoLesson) {
    useHost();
    start();
    hostCallback("onAdMod", "0");
    SdkContorl::ShowInterstitial(ADPlatform::PAGE_SHOP);
    hostCallback("onAdMod", "1");
    // This text is neither 0 nor 1 and leaves the mode on, so the next advert still appears.
    hostCallback("onAdMod", "off");
    SdkContorl::ShowInterstitial(ADPlatform::PAGE_CLOSE);
    GuideManange::isDoGuide = true;
    SdkContorl::ShowInterstitial(ADPlatform::PAGE_SIGNIN);

    EXPECT_THAT(calls("ShowInterstitial"), ElementsAre(R"(["ShowInterstitial","close",false])"));
}

TEST_F(AdvertControllerTest, ANativeAdvertIsCentredOnItsPointInScreenPixels) {
    useHost();
    machine.screenSize = canvasSize * 2;
    start();
    // The point is scaled by 2 but the advert's size is not: half the size is taken off the scaled
    // centre, so x is 1534 - 210 = 1324 and y is 600 - 140 = 460.
    SdkContorl::ShowNativeOnGameEnd({100, -75}, 420, 280, ADPlatform::PAGE_PAUSE);

    EXPECT_EQ(calls("ShowNative").back(), R"(["ShowNative","pause",1324,460,420,280])");
}

TEST_F(AdvertControllerTest, OnlyTheFirstShareThatTakesLongEnoughPays) {
    useHost();
    start();
    shareFor(5);
    EXPECT_EQ(GameBean::playerGems, 0);
    shareFor(7);
    shareFor(7);

    EXPECT_EQ(GameBean::playerGems, 5);
    EXPECT_EQ(Prefs::getInt("isShare"), 1);
}

TEST_F(AdvertControllerTest, TheOfferWallPaysWholeNumbersOfGold) {
    start();
    hostCallback("onFinishOffer", "300");
    // This must add nothing; read as 300 it would bring the total to 1400.
    hostCallback("onFinishOffer", "3e2");

    EXPECT_EQ(GameBean::playerGolds, 1100);
}

TEST_F(AdvertControllerTest, TheOpenLevelCommandOpensTheGameUpToALevel) {
    start();
    for (const char* nonsense : {"", "x_3", "x_three_5", "x_3_"})
        hostCallback("onOpenLevel", nonsense);
    EXPECT_EQ(GameBean::getShopBean(0).getOpenProgress(), 0);
    EXPECT_EQ(GuideManange::guideIndex, 0);

    hostCallback("onOpenLevel", "x_3_5");
    // Opening level 5 of the third shop completes the one before it, with all 40 levels.
    EXPECT_EQ(GameBean::getShopBean(1).getOpenProgress(), 40);
    EXPECT_EQ(GameBean::getLastShopBean().id, 2);
    EXPECT_EQ(GameBean::getLastShopBean().getOpenProgress(), 5);
    EXPECT_EQ(Prefs::getInt("guide6Index"), GuideManange::finished);

    hostCallback("onOpenLevel", "x_4_999");
    // 999 is cut to the 40 levels of a shop, each stored with 3 stars.
    EXPECT_EQ(storedDocument("shopBeans")[3]["level_stars"], Json(std::vector(40, 3)));
}

} // namespace
} // namespace game
