// The sprint's calendar and its saved progress.

#include "game/offers/sprint/activity_chongci_manager.h"

#include "game/foundation/data/data_files.h"
#include "game/foundation/player/calendar.h"
#include "game/foundation/player/saturating.h"
#include "game/foundation/player/saved_group.h"
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/lobby/map/lobby_control.h"

namespace game {
namespace {

using Sprint = ActivityChongciManager;

const Registered<Sprint> registered{"ActivityChongciManager"};

/// The year keeps the event closed until it is scheduled.
DateTime startOfDay(int day) {
    // Days count from 0, so startOfDay(dayCount) is the end of the event, the midnight after day
    // 5.
    return DateTime::of(1020, 6, 3) + TimeSpan::fromDays(day);
}

// Progress has a group of its own, so that a step of progress writes one value and not the whole
// sprint.
SavedGroup progressGroup() {
    return SavedGroup().number("progress_num", Sprint::progress_num);
}

SavedGroup sprintGroup() {
    // The day is bounded because todaysGoal and the panel use it as an index.
    return progressGroup()
        .number("progress_chongci", Sprint::progress_chongci, {0, Sprint::dayCount - 1})
        .flag("chongciAwarde1State", Sprint::chongciAwardeState[0])
        .flag("chongciAwarde2State", Sprint::chongciAwardeState[1])
        .flag("chongciAwarde3State", Sprint::chongciAwardeState[2]);
}

// Connects before any manager wakes. Progress made until then is dropped, since isOpenChongci
// starts as closed.
const bool counting = (SprintProgress::made.add(&Sprint::updateChongciProgress), true);

} // namespace

void ActivityChongciManager::wake() {
    instance = this;
    upgradeBought.add(this, [] { updateChongciProgress(SprintGoal::upgrades, 1); });
    // Loads here so that the goals are there before start opens the event, after which todaysGoal
    // indexes the table.
    loadData();
}

void ActivityChongciManager::loadData() const {
    // Each day of the event reads its own goal, so the table is whole or the game does not start.
    const TextTable table = loadTable(ta_chongci);
    table.requireRows(dayCount);
    // The table is static and outlives this component, so a later manager must not append to the
    // rows of an earlier one.
    chongciData.clear();
    for (const TableRow& row : table)
        chongciData.push_back(ChongCiData::fromRow(row));
}

void ActivityChongciManager::start() {
    readBean();
    if (isOpenChongci == EventState::open)
        startRoutine(cutActivityTime());
}

void ActivityChongciManager::readBean() {
    sprintGroup().read();
    isOpenChongci = EventState::open;
    setChongciDate();
}

void ActivityChongciManager::setChongciDate() {
    const int day = daysBetween(startOfDay(0), FrameworkInit::nowTime);
    if (day < 0 || day >= dayCount) {
        isOpenChongci = EventState::closed;
    } else if (day != progress_chongci) {
        // With day 2 saved and day 3 today, the progress and all three box flags start from zero,
        // so a box left unopened on day 2 is lost.
        progress_chongci = day;
        progress_num = 0;
        chongciAwardeState = {};
    }
    saveChongci();
}

void ActivityChongciManager::saveChongci() {
    sprintGroup().write();
}

void ActivityChongciManager::updateChongciProgress(SprintGoal type, int value) {
    // The state is tested first: while the event is closed the goal table may still be empty, and
    // todaysGoal would throw.
    if (isOpenChongci != EventState::open || todaysGoal().type != type)
        return;
    progress_num = saturatingAdd(progress_num, value);
    progressGroup().write();
    if (type == SprintGoal::seconds)
        instance->showProgress();
}

Routine ActivityChongciManager::cutActivityTime() {
    while (isOpenChongci == EventState::open) {
        // On day 2 this counts down to startOfDay(3). Both times are set before the event is
        // raised, so that its listeners read fresh values.
        activityTime = startOfDay(progress_chongci + 1) - FrameworkInit::nowTime;
        activityEndTime = startOfDay(dayCount) - FrameworkInit::nowTime;
        if (activityTime < TimeSpan{})
            endDay();
        updateChongciTime.raise();
        t_time->setText(hoursAndMinutesInWords(activityTime));
        updateChongciProgress(SprintGoal::seconds, 1);
        co_await seconds(1);
    }
}

void ActivityChongciManager::endDay() {
    if (progress_chongci == dayCount - 1)
        isOpenChongci = EventState::over;
    // The panel shows the day that has ended, so it closes before setChongciDate can change the
    // goal.
    if (p_chongci->shown())
        closeChongci();
    // A level that runs past midnight still counts for the day on which it began.
    if (LobbyControl::instance)
        setChongciDate();
}

} // namespace game
