// scripts/soak runs these for much longer. A failure names its seed, with which it happens again.

#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/load_level.h"
#include "platform/read_file.h"
#include "player/random_player.h"
#include "support/game_test.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace game {
namespace {

// Reads a whole number from the environment. An unset variable gives the fallback, but a text that
// is no number throws, so that a mistyped setting does not quietly run with the default.
int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (!text)
        return fallback;
    const auto number = parseNumber<int>(text);
    if (!number)
        throw std::invalid_argument(fmt::format("{} must be a whole number", name));
    return *number;
}

struct Situation {
    const char* name;
    /// The player has won every level, has money to spend and is past the lessons.
    bool veteran = false;
    // Whether the lessons are switched on.
    bool lessons = false;
    // Null leaves the host's clock as it is.
    const char* hostTime = nullptr;
    /// The restaurant, from 1, into whose levels the player is put again and again.
    int kitchen = 0;
};

void PrintTo(const Situation& situation, std::ostream* out) { // NOLINT(readability-identifier-naming): GoogleTest's
    *out << situation.name;
}

// The names also become test names, so they must be unique and consist of letters and digits only.
const Situation situations[] = {
    {.name = "NewPlayer", .lessons = true},
    {.name = "NewPlayerOnAPhone", .lessons = true, .hostTime = "2026-03-13T23:55:00"},
    {.name = "Veteran", .veteran = true, .hostTime = "2026-03-13T23:55:00"},
    {.name = "Holiday", .veteran = true, .hostTime = "2019-06-05T23:55:00"},
    {.name = "Truck", .veteran = true, .kitchen = 1},
    {.name = "Barbecue", .veteran = true, .kitchen = 2},
    {.name = "IceCream", .veteran = true, .kitchen = 3},
    {.name = "Duck", .veteran = true, .kitchen = 4},
    {.name = "Japanese", .veteran = true, .kitchen = 5},
    {.name = "Thai", .veteran = true, .kitchen = 6},
    {.name = "BarbecueLesson", .lessons = true, .kitchen = 2},
    {.name = "IceCreamLesson", .lessons = true, .kitchen = 3},
    {.name = "DuckLesson", .lessons = true, .kitchen = 4},
    {.name = "JapaneseLesson", .lessons = true, .kitchen = 5},
    {.name = "ThaiLesson", .lessons = true, .kitchen = 6},
};

class RandomPlayTest : public test::GameTest {
protected:
    static constexpr int minutesPerRound = 2;

    void prepare(const Situation& situation) {
        // The engine and the random player get the same seed, so one number is enough to repeat a
        // run. Options and switches have to be set before boot().
        options.engine.seed = static_cast<std::uint64_t>(seed);
        set("isShowGuide", situation.lessons ? "true" : "false");
        set("isSkipGuide1", situation.kitchen > 0 ? "true" : "false");
        set("isUnlockAllShop", situation.kitchen > 0 ? "true" : "false");
        set("isUnlockAllLevel", situation.veteran ? "true" : "false");
        if (situation.hostTime)
            setHostTime(situation.hostTime);
        if (situation.veteran) {
            preset("playerGolds", 60'000);
            preset("playerGems", 300);
        }
    }

    /// The engine is stepped directly, so that the game goes on after a request to quit.
    player::RandomPlayer makePlayer() {
        // Checks the purse after each step, so a negative amount is caught in the step that caused
        // it and not at the end of a round. The function holds `this`, so the player must not
        // outlive the fixture.
        const auto step = [this] {
            game().engine().step();
            if (GameBean::playerGolds < 0 || GameBean::playerGems < 0 || std::ranges::min(GameBean::playerProp) < 0)
                throw std::runtime_error("the purse is negative");
        };
        return {game().engine(), step, static_cast<std::uint64_t>(seed)};
    }

    // Read anew for each test. The test with the kills raises it after every round.
    int seed = setting("MARMALOO_SEED", 1);
};

class RandomPlay : public RandomPlayTest, public testing::WithParamInterface<Situation> {};

TEST_P(RandomPlay, BreaksNothingAndNeverLosesTheWayHome) {
    const Situation& situation = GetParam();
    SCOPED_TRACE(fmt::format("MARMALOO_SEED={}", seed));
    prepare(situation);
    boot();
    player::RandomPlayer player = makePlayer();
    // With 4 minutes there are two rounds, starting at 0 and 2. An odd number is rounded up: 5
    // gives a third round, starting at 4.
    for (int round = 0; round * minutesPerRound < setting("MARMALOO_MINUTES", 4); ++round) {
        if (situation.kitchen > 0) {
            wait(5); // for the lobby's offers, which a real player has to close before going anywhere
            ASSERT_TRUE(player.goHome());
            // Kitchens count from 1 here but shops from 0.
            ShopBean& shop = GameBean::getShopBean(situation.kitchen - 1);
            // With lessons the levels come in order, starting again after the last, so that
            // sections are met in the order they are written for. Otherwise any level may come.
            const int level = situation.lessons ? round % shop.getLevelCount() : Random::range(0, shop.getLevelCount());
            shop.setLevelOpenStar(level);
            // loadSelectedLevel() takes no argument and goes by the selection, so the level has to
            // be selected first.
            GameBean::setSelectLevel(shop.id, level);
            LoadLevel::loadSelectedLevel();
        }
        player.play(minutesPerRound * 60);
        // Checked after each round, so a player who is stuck is found within two minutes of play,
        // and the picture shows where.
        if (!player.goHome()) {
            shot(fmt::format("trapped-{}-{}", situation.name, seed));
            FAIL() << "No way to the lobby in round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(situations), [](const auto& each) { return each.param.name; });

/// Every level's stars and every item's level, as a save file has them.
std::vector<int> progressIn(const std::filesystem::path& saveFolder) {
    using nlohmann::json;
    // A missing file or a missing entry yields an empty list. The shops are stored as a text that
    // is itself JSON, hence the second parse. Values keep the order of the file, so two saves can
    // be compared place by place.
    const json save = json::parse(platform::readFile(saveFolder / "prefs.json").value_or("{}"));
    std::vector<int> progress;
    for (const json& shop : json::parse(save.value("shopBeans", "[]")))
        for (const char* group : {"level_stars", "shopUpgradeList_lv"})
            for (const json& value : shop.at(group))
                progress.push_back(value);
    return progress;
}

TEST_F(RandomPlayTest, AGameKilledAtAnyMomentComesBackWithAllThatWasStored) {
    prepare({.name = "Killed"});
    preset("playerGolds", 60'000);
    RandomStream chance(static_cast<std::uint64_t>(seed));
    for (int kill = 0; kill < setting("MARMALOO_KILLS", 6); ++kill, ++seed) {
        // The child is a copy of this process and plays for a day of game time, so that the kill
        // finds it still at work. Should it ever get through, _Exit() ends it without running the
        // rest of the tests in the copy, and the check of the status below fails.
        const pid_t victim = ::fork();
        if (victim == 0) {
            boot();
            makePlayer().play(24 * 3600);
            std::_Exit(EXIT_FAILURE);
        }
        // The delay comes from a stream with the first seed, so the delays repeat, though the
        // exact moment within the game depends on the machine.
        std::this_thread::sleep_for(std::chrono::milliseconds(chance.range(50, 1200)));
        // Read before the kill: what is in the file now must survive. The victim may still store
        // more before it dies.
        const std::vector<int> stored = progressIn(options.saveDir);
        ::kill(victim, SIGKILL);
        // Waiting for the child ensures that it is gone before the save is opened again, and its
        // status tells our kill from a crash.
        int status = 0;
        ::waitpid(victim, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it died by itself, with seed " << seed;

        // Starts the game on what the kill left behind; its save is read again afterwards.
        earlierRun([this] { boot(); });
        const std::vector<int> loaded = progressIn(options.saveDir);
        // Both lists must be equally long and no value may have dropped: stored 3, 1 may come back
        // as 3, 2 but not as 2, 1. An empty list means that nothing had been stored yet, so there
        // is nothing to compare.
        ASSERT_TRUE(stored.empty() || std::ranges::equal(loaded, stored, std::greater_equal{})) << "seed " << seed;
        ASSERT_FALSE(exists(options.saveDir / "prefs.json.damaged-1")) << "seed " << seed;
    }
}

} // namespace
} // namespace game
