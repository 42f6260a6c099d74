// The game from a new save to its end, played by the campaign player.
#include "game/foundation/player/game_bean.h"
#include "game/foundation/tasks/task_rules.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/kitchens/quick_sales.h"
#include "game/level/screen/game_hud.h"
#include "player/campaign_player.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace game;
using player::Attempt;
using player::CampaignPlayer;
using testing::Each;
using testing::Gt;
using testing::IsEmpty;

constexpr int restaurants = 6;

class WholeGameCampaign : public GameTest {
protected:
    /// With a host, videos are on offer.
    WholeGameCampaign() { useHost(); }

    /// Starts the game and does all that there is to do in each restaurant.
    void playThrough(float hesitation = 0) {
        launch();
        CampaignPlayer player{game().engine(), [this] { step(); }, hesitation};
        for (int chapter = 0; chapter < restaurants; ++chapter) {
            const auto before = std::ssize(player.attempts());
            try {
                player.playRestaurant(chapter);
            } catch (const std::runtime_error&) {
                shot("campaign-stuck");
                throw;
            }
            report({player.attempts().begin() + before, player.attempts().end()});
            EXPECT_THAT(GameBean::getShopBean(chapter).level_stars, Each(Gt(0)));
        }
        EXPECT_EQ(GameBean::totalPrice, 0);
        EXPECT_THAT(calls("ShowRewardAd"), IsEmpty());
    }

    static void report(const std::vector<Attempt>& attempts) {
        if (attempts.empty())
            return;
        const auto percent = [](const Attempt& attempt) { return attempt.takings * 100 / attempt.target; };
        const auto [worst, best] = std::ranges::minmax(attempts, {}, percent);
        fmt::print("restaurant {}: {} levels played, {} lost, {} with three stars and {} with everyone served, "
                   "{} to {} % of the target; then {} gold, {} gems and level {} after {:.1f} hours\n",
                   best.chapter + 1, attempts.size(), std::ranges::count(attempts, 0, &Attempt::stars),
                   std::ranges::count(attempts, ShopBean::maxStars, &Attempt::stars),
                   std::ranges::count(attempts, 0, &Attempt::customersLost), percent(worst), percent(best),
                   GameBean::playerGolds, GameBean::playerGems, GameBean::playerLv + 1, Time::elapsed() / 3600);
    }

    /// Nothing else makes a customer of the test player's angry.
    void leaveCustomersWaiting() {
        game().startLevel(0, 0);
        waitUntil([] { return GameHUD::instance->isEnd || GameHUD::instance->isOfferShown(); }, 200);
    }

    /// Whether a goal that is not reached yet only takes more of what has been done.
    static bool isUnderWay(const std::string& key, const TaskBean& goal) {
        const std::optional<TaskRule> rule =
            key.starts_with("task_") ? achievementRule(key) : chapterTaskRule(key.front() - '0', key);
        if (!rule)
            throw std::logic_error(key + " has no rule");
        // Gems alone cannot be earned again and again.
        if (std::ranges::count(rule->group, "task_73") > 0)
            return goal.value + GameBean::playerGems >= goal.needValue;
        return rule->kind == TaskRule::Kind::add && goal.value > 0;
    }

    /// The quick sales take a knack, and have a test of their own.
    static void expectEveryGoalReachedOrUnderWay() {
        for (const auto* goals : {&TaskShop::taskShopMissionBeanList, &TaskShop::taskAchievementBeanList})
            for (const auto& [key, goal] : *goals) {
                if (goal.state != TaskState::running || std::ranges::count(quickSales, key, &QuickSale::task) > 0)
                    continue;
                fmt::print("{} stands at {} of {}\n", key, goal.value, goal.needValue);
                EXPECT_TRUE(isUnderWay(key, goal)) << key;
            }
    }
};

// The campaign player gives up on a level after three attempts, which fails the test. On the days after its campaign
// it collects the payouts, and spends them on the upgrades that are left.
TEST_F(WholeGameCampaign, ANewPlayerWinsEveryLevelAndReachesEveryGoalWithoutPaying) {
    constexpr int days = 20;
    auto& today = options.engine.now;
    if (!today)
        throw std::logic_error("the days pass on the device's clock, which the fixture sets");
    for (int day = 1; day < days; ++day) {
        earlierRun([this] { playThrough(); });
        *today += TimeSpan::fromDays(1);
    }
    playThrough();
    leaveCustomersWaiting();
    expectEveryGoalReachedOrUnderWay();
}

TEST_F(WholeGameCampaign, APlayerOfHalfTheSpeedWinsEveryLevelToo) {
    constexpr float hesitation = 0.5F;
    playThrough(hesitation);
}

} // namespace
} // namespace test
