#include "game/foundation/lessons/guide_manange.h"
#include "game/level/counter/gold_control.h"
#include "game/level/screen/game_hud.h"
#include "player/campaign_player.h"
#include "support/lesson_test.h"

#include <set>

namespace test {
namespace {

using namespace game;

/// Each counter, with the value it has when its lesson is through. The lobby's lesson shares the food truck's.
const std::map<Lesson, int> ends{{Lesson::truck, 47},   {Lesson::barbecue, 9},  {Lesson::iceCream, 24},
                                 {Lesson::duck, 27},    {Lesson::japanese, 36}, {Lesson::thai, 26},
                                 {Lesson::burntTip, 2}, {Lesson::goldTip, 1}};
constexpr int stepPassedOver = 29;

class AllLessons : public LessonTest {
protected:
    void stepAndWatch() {
        step();
        for (const auto& [lesson, end] : ends)
            reached[lesson].insert(lessons::step(lesson));
    }

    /// Replays a level of the food truck, forgetting the bacon and overlooking the money until told.
    void playCarelessly() {
        game().startLevel(0, 5);
        waitUntil([] { return !GameHUD::isPaused(); });
        tap("baconTray");
        waitUntil(lessons::running);
        const auto overlookBags = [this] {
            stepAndWatch();
            for (GoldControl* bag : GameHUD::instance->coinBags())
                bag->object().setHitEnabled(lessons::running() || GuideManange::guideGoldIndex > 0);
        };
        player::TestPlayer{game().engine(), overlookBags}.play(400);
        expectError("/bag; it meets nothing"); // the test player complains of the bags kept from it
    }

    std::map<Lesson, std::set<int>> reached;
};

TEST_F(AllLessons, OneNewcomerComesToEveryStepFromANewSave) {
    launch();
    player::CampaignPlayer newcomer{game().engine(), [this] { stepAndWatch(); }};
    newcomer.playRestaurant(0);
    playCarelessly();
    for (int chapter = 1; chapter <= static_cast<int>(Lesson::thai); ++chapter)
        newcomer.playRestaurant(chapter);

    for (const auto& [lesson, end] : ends) {
        for (int number = 0; number <= end; ++number)
            EXPECT_EQ(reached[lesson].contains(number), lesson != Lesson::truck || number != stepPassedOver)
                << keyOf(lesson) << " " << number;
        EXPECT_EQ(savedStep(lesson), end) << keyOf(lesson);
    }
}

} // namespace
} // namespace test
