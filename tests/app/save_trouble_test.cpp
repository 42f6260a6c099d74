#include "game/foundation/player/game_bean.h"
#include "game/lobby/popups/get_res_control.h"
#include "platform/read_file.h"
#include "support/game_test.h"
#include "support/seen_objects.h"

#include <fstream>
#include <thread>

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Optional;

constexpr std::string_view notSaved = "游戏进度没能保存";
constexpr std::string_view savedAgain = "游戏进度又能保存了";

/// The save folder goes away while the game is played, as a disk that is pulled out does, and may come back.
class SaveTrouble : public test::GameTest {
protected:
    void SetUp() override {
        set("isShowGuide", "false");
        boot();
    }
    void TearDown() override {
        GameTest::TearDown();
        if (fs::exists(away))
            giveFolderBack();
    }

    void takeFolderAway() {
        fs::rename(options.saveDir, away);
        std::ofstream(options.saveDir) << "not a folder";
    }
    void giveFolderBack() {
        fs::remove(options.saveDir);
        fs::rename(away, options.saveDir);
    }

    static void earnGold() { game::GameBean::addPlayerGolds(5, true); }

    /// How many times a toast with this text comes up in the time, which passes as it does on the disk's side: the
    /// writer tries again once a second of the real clock. One that is up already does not count.
    int toastsSaying(std::string_view text, int seconds) {
        int toasts = 0;
        bool wasShown = showsText(text);
        for (int frame = 0; frame < seconds * engine::Time::framesPerSecond; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1000) / engine::Time::framesPerSecond);
            step();
            const bool shown = showsText(text);
            toasts += shown && !wasShown;
            wasShown = shown;
        }
        return toasts;
    }

    fs::path away = options.saveDir.string() + "-away";
};

TEST_F(SaveTrouble, ThePlayerIsToldOnceThatProgressIsNotSavedAndOnceThatItIsAgain) {
    takeFolderAway();
    earnGold();
    EXPECT_EQ(toastsSaying(notSaved, 2), 1);
    earnGold();
    EXPECT_EQ(toastsSaying(notSaved, 2), 0) << "the writer tries every second, and once more for the new gold";

    giveFolderBack();
    EXPECT_EQ(toastsSaying(savedAgain, 2), 1);
    EXPECT_EQ(toastsSaying(notSaved, 1), 0);
    EXPECT_EQ(game().close(), std::nullopt);
    EXPECT_THAT(platform::readFile(options.saveDir / "prefs.json"), Optional(HasSubstr(R"("playerGolds": 810)")));
    expectError("cannot write the save");
}

TEST_F(SaveTrouble, TheNoticeShowsOverTheRewardWhoseSaveFailed) {
    takeFolderAway();
    // As a paid reward does: the display comes up, and the gold is saved at once.
    game::GetResControl::instance->setDate({{game::RewardKind::gold, 300, 10}});
    game::GameBean::addPlayerGolds(300, true);
    for (int frame = 0; frame < 2 * engine::Time::framesPerSecond && !showsText(notSaved); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000) / engine::Time::framesPerSecond);
        step();
    }
    wait(0.5); // the toast has grown to its size, the reward stands in the middle of the screen
    shot("save-notice-over-reward");

    const std::vector<test::Seen> all = test::seenObjects();
    const auto notice = std::ranges::find_if(all, [](const test::Seen& seen) { return seen.isUnder("toast/t_infor"); });
    ASSERT_NE(notice, all.end());
    for (auto later = std::next(notice); later != all.end(); ++later)
        EXPECT_FALSE(later->draws && later->isUnder("rewards") && test::overlap(later->box, notice->box))
            << later->path << " covers the notice";
    expectError("cannot write the save");
}

TEST_F(SaveTrouble, ALastSaveThatFailsIsTheRunsFailure) {
    takeFolderAway();
    earnGold();

    EXPECT_THAT(game().close(), Optional(HasSubstr("the latest progress could not be saved: ")));
    expectError("cannot write the save");
}

} // namespace
} // namespace app
