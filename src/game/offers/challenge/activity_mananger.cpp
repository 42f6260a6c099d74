// The challenge event's tables, its saved progress and its calendar.

#include "game/offers/challenge/activity_mananger.h"

#include "game/foundation/data/data_files.h"
#include "game/foundation/data/guest_data.h"
#include "game/foundation/player/calendar.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/player/shop_bean_json.h"
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/foundation/ui/language.h"
#include "game/offers/holiday/activity_sign_manager.h"
#include "game/prelude.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

const Registered<ActivityMananger> registered{"ActivityMananger"};

constexpr int lastDay = ActivityMananger::dayCount - 1;
constexpr std::size_t levelCount = std::size_t{ActivityMananger::dayCount} * ActivityMananger::levelsPerDay;
/// The holiday packs go on offer when this day ends.
constexpr int lastDayWithoutPacks = 2;
constexpr const char* setUpsFile = "Activity/setUps.json";

// Day 0 of the event; the day numbers and countdowns here are all reckoned from this date.
DateTime startday() {
    return DateTime::of(2019, 6, 4);
}

// Day d ends when day d + 1 begins, so day 0 runs out as 5 June starts. The result shrinks as the
// game clock advances and turns negative once the day is past, which is how the routine below
// notices the end.
TimeSpan untilEndOfDay(int day) {
    return startday() + TimeSpan::fromDays(day + 1) - FrameworkInit::nowTime;
}

// These four are spans still to run, not dates, so they go stale unless recomputed. The packs'
// begin time is a countdown as well: it stays positive through days 0 to 2 and drops below zero
// when day 3 starts.
void updateTimeSpans() {
    ActivityMananger::activityTime = untilEndOfDay(ActivityMananger::progress_index);
    ActivityMananger::activityEndTime = untilEndOfDay(lastDay);
    ActivityMananger::activityLibaoEndTime = ActivityMananger::activityEndTime;
    ActivityMananger::activityLibaoBeginTime = untilEndOfDay(lastDayWithoutPacks);
}

// The two flags belong to one day, so the saved values are dropped in memory when today's sign-in
// has not been claimed yet.
void readProgress() {
    ActivityMananger::readActivityData();
    if (!ActivitySignManager::hasClaimedToday()) {
        ActivityMananger::isGetAwarde = false;
        ActivityMananger::isJoinGame = false;
    }
}

RewardList readRewards(const TableRow& row) {
    const std::vector<int> kinds = row.integers(0);
    const std::vector<int> amounts = row.integers(1);
    const std::vector<int> icons = row.integers(2);
    if (amounts.size() != kinds.size() || icons.size() != kinds.size())
        row.fail(0, "the three lists differ in length");

    RewardList rewards;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const auto kind = static_cast<RewardKind>(kinds[i]);
        // A range test on the enumerators' order: a new kind placed between these two would be
        // accepted here without further change.
        if (kind < RewardKind::gold || kind > RewardKind::stopPatience)
            row.fail(0, "a day's reward is gold, gems or a booster");
        rewards.push_back({kind, amounts[i], icons[i]});
    }
    return rewards;
}

} // namespace

// The order matters: the saved progress must be read before setActivityDate compares its day with
// today's, and the ticking routine starts only if the event is still open after that.
void ActivityMananger::start() {
    instance = this;
    ChallengePanels::instance = this;
    ChallengeEntry::instance = this;
    loadAwardeData();
    loadActivityData();
    readProgress();
    // Set before the date check, because setActivityDate can close the event but never opens it.
    isOpenActivity = EventState::open;
    setActivityDate();
    init();
    if (isOpenActivity == EventState::open) {
        // A damaged save must not leave a start button with no level behind it.
        unlockAwarde();
        isAutoShowActivityLibaoPanel = true;
        startRoutine(cutActivityTime());
    }
}

void ActivityMananger::loadAwardeData() {
    const TextTable table = loadTable("Activity/rewards");
    table.requireRows(dayCount);
    for (const TableRow& row : table)
        dayRewards.push_back(readRewards(row));
}

void ActivityMananger::loadActivityData() {
    const TextTable levels = loadTable("Activity/levels");
    levels.requireRows(levelCount);
    levelData = LevelData(levels);
    // Rows run day by day, so with five levels a day row 7 stands for day 1, level 2, and is
    // checked against guest_1_2.
    for (int row = 0; row < levelData.getLevelMax(); ++row)
        GuestData::check(fmt::format("Activity/guest_{}_{}", row / levelsPerDay, row % levelsPerDay),
                         levelData.guestMaxNum.at(static_cast<std::size_t>(row)));

    // Each level is played on a record of its own, so a missing one would end the game when its day comes.
    const std::string setUps = loadDataText(setUpsFile);
    for (const SavedJson& record : SavedJson::bundled(dataPath(setUpsFile), setUps).elements(levelCount)) {
        // Taken from the count before the push: records 0 to 4 go to restaurant 0, and record 5 is
        // the first of restaurant 1.
        const int restaurant = static_cast<int>(activity_shopBean.size()) / levelsPerDay;
        activity_shopBean.push_back(readShopBean(record.object(), restaurant));
    }
    if (activity_shopBean.size() != levelCount)
        throw TableError::at(
            dataPath(setUpsFile), setUps, setUps.size(),
            fmt::format("the file holds {} set-ups and needs {}", activity_shopBean.size(), levelCount));
}

// Nothing changes when the saved day is today's, so a player who returns the same day goes on with
// the same level. Any other day within the event, even an earlier one after a clock change, starts
// the path afresh.
void ActivityMananger::setActivityDate() {
    const int day = daysBetween(startday(), FrameworkInit::nowTime);
    if (day < 0 || day > lastDay) {
        isOpenActivity = EventState::closed;
    } else if (day != progress_index) {
        progress_index = day;
        initProgress();
    }
}

// The restaurant follows the day and wraps round: with three restaurants, day 4 is played in
// restaurant 1. The list of restaurants must not be empty, as it is the divisor.
void ActivityMananger::initProgress() {
    progress_chapter = progress_index % static_cast<int>(GameBean::shopBeans.size());
    progress_level = 0;
    saveActivityData();
}

Routine ActivityMananger::cutActivityTime() {
    while (isOpenActivity == EventState::open) {
        updateTimeSpans();
        isEndThisChapter = activityTime < TimeSpan{};
        // If a level is being played when the day runs out, the day stays put and this branch is
        // taken again each second until the player is back in the lobby.
        if (isEndThisChapter)
            endDay();
        updateActivityTime.raise();
        showTimeLeft();
        co_await seconds(1);
    }
}

// The panels are closed before the check at the end, because closing the level panel can switch
// off the challenge mode which that check tests. After the last day the state is first "over", and
// in the lobby setActivityDate then turns it into "closed".
void ActivityMananger::endDay() {
    if (progress_index >= lastDay)
        isOpenActivity = EventState::over;
    if (p_activity->active())
        closeActivity();
    if (p_activityLevelInfor->active())
        closeActivityLevelInfor(false);
    // A level, even one that is only about to load, keeps its day until the player is back.
    if (LoadLevel::isLoaded(LoadLevel::SceneName::Lobby) && !isPlayActivityMode) {
        setActivityDate();
        InterfaceHub::updateUI();
    }
}

} // namespace game
