#include "game/lobby/popups/get_res_control.h"
#include "game/offers/challenge/activity_mananger.h"
#include "game/offers/sprint/activity_chongci_manager.h"
#include "support/state_test.h"

#include <fmt/ranges.h>

#include <fstream>
#include <set>

namespace game {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// What takes the place of a number and of a text.
struct Damage {
    const char* name;
    Json number;
    Json text;
};

std::ostream& operator<<(std::ostream& out, const Damage& damage) {
    return out << damage.name;
}

const Damage damages[] = {
    {"Garbage", Json::parse(R"([null, {"%": 1.5}])"), "{\"\x01%s"},
    {"WrongType", "7", 7},
    {"Negative", -7, "-7"},
    // The largest that can be read, since these get furthest into the game.
    {"Huge", std::numeric_limits<int>::max(), std::to_string(DateTime::maxTicks)},
};

/// Damages one key of a well-played save at a time, and starts the game on it.
class DamagedSave : public test::StateTest, public testing::WithParamInterface<Damage> {
protected:
    /// Plays a new save on this day, then damages the keys that the day's claims write and those that no earlier day
    /// has had.
    void tryKeysOf(std::string_view day, const std::function<void()>& claimAll,
                   const std::set<std::string>& claimKeys) {
        SCOPED_TRACE(day);
        set("isShowGuide", "false");
        setDeviceTime(day);
        setHostTime(day);
        replaceSave(Json::object());
        earlierRun([&] {
            boot();
            claim("SignInMananger.getRewards(false)");
            claimAll();
            playWell();
        });
        set("isShowGuide", "true");
        wellPlayed_ = saveFile();
        for (const std::string& key : claimKeys) {
            // The loss of a value that is still the default would go unseen.
            EXPECT_THAT(wellPlayed_.value(key, Json(0)), testing::Not(testing::AnyOf(0, "0", "[0,0,0,0,0,0]"))) << key;
            triedKeys.erase(key);
        }
        undamagedResult_ = afterVisitingTheLobby(wellPlayed_);

        for (const auto& [key, value] : wellPlayed_.items()) {
            if (!triedKeys.insert(key).second)
                continue;
            expectOthersKept(key, damaged(value));
            const Json document = Json::parse(value.is_string() ? value.get<std::string>() : "", nullptr, false);
            if (document.is_structured())
                expectOthersKept(key, damagedThroughout(document).dump());
        }
    }

    void claimTheHoliday() {
        claim("ActivitySignManager.getAwarde");
        click("TipsManager.closeSignSdj");
        ActivityMananger::progress_level = ActivityMananger::levelsPerDay;
        ActivityMananger::isJoinGame = true;
        ActivityMananger::unlockAwarde();
        claim("ActivitySdjLibaoManager.onBilling");
        claim("ActivityMananger.getAwarde");
        back();
    }

    void claimTheChildrensPack() {
        tap("childrensDay/b_buy");
        waitForTheRewards();
    }

    void claimTheSprint() {
        using Sprint = ActivityChongciManager;
        const ChongCiData& goal = Sprint::chongciData.at(Sprint::progress_chongci);
        Sprint::updateChongciProgress(goal.type, goal.targetNum.back());
        Sprint::instance->showChongci();
        for (int box = 0; box < ChongCiData::boxCount; ++box)
            claim(fmt::format("ActivityChongciManager.onClick_box({})", box));
        back();
    }

    std::set<std::string> triedKeys;

private:
    void claim(const std::string& binding) {
        click(binding);
        waitForTheRewards();
    }

    void waitForTheRewards() {
        waitUntil([] { return !GetResControl::instance->isShowing(); });
        wait(1);
    }

    void playWell() {
        hostCallback("onOpenLevel", "x_6_12");
        game().startLevel(0, 2);
        game().autoplay(200);
        wait(5);

        const DateTime now = DateTime::now();
        GameBean::addPlayerExp(30'000, false);
        GameBean::addPlayerGems(41, false);
        GameBean::playerProp = {1, 2, 3};
        GameBean::isMusicOn = false;
        GameBean::upgradeItemNewList = {"0_6"};
        GameBean::getShopBean(0).addWaiter();
        GameBean::getShopBean(0).shopUpgradeList_lv.at("0_3") = 2;
        GameBean::signDay = 3;
        GameBean::isSignToDay = true;
        GameBean::signTime = GameBean::buyTime = now;
        GameBean::showXinshouLibaoState = GameBean::showChaozhiLibaoState = PackState::onOffer;
        GameBean::xinshouLibaoTime = GameBean::chaozhiLibaoTime = GameBean::nextTime = now + TimeSpan::fromDays(1);
        GameBean::isBuy7Day = true;
        GameBean::gemsDay = GameBean::indexPiggy = GameBean::hadPiggyGems = GameBean::watchVideoWinNum = 1;
        GameBean::logicTehuiTime();
        GameBean::save7Day();
        GameBean::savePiggy();
        GameBean::saveWatchVideoWinNum();
    }

    static Json damaged(const Json& value) { return value.is_string() ? GetParam().text : GetParam().number; }

    static Json damagedThroughout(Json document) {
        for (Json& member : document)
            member = member.is_structured() ? damagedThroughout(member) : damaged(member);
        return document;
    }

    void replaceSave(const Json& save) const {
        for (const fs::directory_entry& file : fs::directory_iterator(options.saveDir))
            fs::remove(file);
        std::ofstream(options.saveDir / "prefs.json") << save;
    }

    Json afterVisitingTheLobby(const Json& save) {
        replaceSave(save);
        earlierRun([this] {
            boot();
            wait(2);
        });
        return saveFile();
    }

    /// The well-played save with another value under the key or, for null, without the key.
    Json saveWith(const std::string& key, const Json& value) const {
        Json save = wellPlayed_;
        save.merge_patch({{key, value}});
        return save;
    }

    void expectOthersKept(const std::string& key, const Json& damage) {
        SCOPED_TRACE(key + " = " + damage.dump().substr(0, 80));
        Json result = afterVisitingTheLobby(saveWith(key, damage));
        std::set<std::string> changed;
        for (const auto& [other, value] : undamagedResult_.items()) {
            if (other != key && result[other] != value)
                changed.insert(other);
        }
        for (const char* progress : {"playerLv", "playerExp", "playerGolds", "playerGems", "shopBeans"}) {
            if (changed.contains(progress))
                throw std::runtime_error(fmt::format("damage to {} has cost {}", key, progress));
        }

        // The rules tie some values together: without its date, a sign-in chain starts again. So what would also
        // follow from a sound save with the default or with the mended value is no loss.
        for (const Json& soundValue : {Json(), result[key]}) {
            if (changed.empty())
                break;
            Json expected = afterVisitingTheLobby(saveWith(key, soundValue));
            std::erase_if(changed, [&](const std::string& other) { return result[other] == expected[other]; });
        }
        if (!changed.empty())
            throw std::runtime_error(fmt::format("damage to {} has cost {}", key, fmt::join(changed, ", ")));
    }

    Json wellPlayed_;
    Json undamagedResult_;
};

TEST_P(DamagedSave, ReachesTheLobbyAndKeepsTheOtherKeys) {
    // Each event reads and writes its keys only on its own days: the challenge, Children's Day and the sprint.
    tryKeysOf("2019-06-08T12:00:00", [this] { claimTheHoliday(); },
              {"signDay_dwj", "isSignToDay_dwj", "signTime_dwj", "isInitLibao_dwj", "isBuyLibao_dwj", "awardeState_dwj",
               "progress_index_dwj", "progress_chapter_dwj", "progress_level_dwj", "isGetAwarde_dwj",
               "isJoinGame_dwj"});
    tryKeysOf("2019-06-01T12:00:00", [this] { claimTheChildrensPack(); }, {"CHILDRENDAY_BUYSTATY"});
    tryKeysOf(
        "1020-06-04T12:00:00", [this] { claimTheSprint(); },
        {"progress_chongci", "progress_num", "chongciAwarde1State", "chongciAwarde2State", "chongciAwarde3State"});

    EXPECT_THAT(triedKeys, testing::IsSupersetOf({"shopBeans", "taskShopBean", "guideIndex", "isBuyPiggy_5"}));
}

INSTANTIATE_TEST_SUITE_P(EachKey, DamagedSave, testing::ValuesIn(damages), testing::PrintToStringParamName());

} // namespace
} // namespace game
