/*
 * Watches machines that brew without being tapped, from the moment SetUp creates them. A drink
 * brews, is poured in its last second and then leaves its pot idle until the cup is gone. The
 * cases wait to fixed moments and compare clips and sounds.
 */
#include "game/foundation/lessons/guide_manange.h"
#include "support/kitchen_test.h"

namespace test {
namespace {

using namespace game;

/// Two of the three kettles are in use, and a drink takes five seconds.
class Brewers : public KitchenTest {
protected:
    void SetUp() override {
        startLevel(10, {{"0_1", 1}});
        closeTheStreet();
        Template::load("kitchen/brewers").create(find("kitchen"));
    }
};

TEST_F(Brewers, BrewForTheirWholeTimeEvenInALessonAndPourInTheLastSecond) {
    GuideManange::isDoGuide = true;
    wait(4);
    EXPECT_FALSE(isShown("kettles/pot2"));
    EXPECT_EQ(clipOf("kettles/pot0"), "zhucha");
    EXPECT_EQ(clipOf("warmer/pot"), "work");
    EXPECT_EQ(timesPlayed("pour-loop"), 0);

    // At 4.3 s the drink is in the last of its five seconds. Brewing still at 4 s showed that the
    // lesson had not shortened it.
    wait(0.3);
    EXPECT_EQ(clipOf("kettles/pot0"), "daocha_start");
    EXPECT_EQ(clipOf("warmer/pot"), "idle");
    EXPECT_EQ(clipOf("sake/view"), "daojiu");
    EXPECT_EQ(timesPlayed("pour-loop"), 3);
    EXPECT_FALSE(canReach(find("sake")));

    wait(1);
    EXPECT_EQ(clipOf("kettles/pot0"), "daocha_end");
    EXPECT_EQ(clipOf("sake/view"), "daoman");
    EXPECT_TRUE(canReach(find("sake")));
}

TEST_F(Brewers, ABinnedCupIsReplacedByItsOwnPotAlone) {
    wait(8);
    // By 8 s both cups are full and their pots idle, so brewing in pot1 alone can come only from
    // this binning.
    throwAway(find("kettles/place1/tea"));
    EXPECT_EQ(clipOf("kettles/pot0"), "idle");
    EXPECT_EQ(clipOf("kettles/pot1"), "zhucha");
    EXPECT_EQ(clipOf("warmer/pot"), "idle");
    EXPECT_TRUE(isShown("kettles/place1/tea/empty"));
}

} // namespace
} // namespace test
