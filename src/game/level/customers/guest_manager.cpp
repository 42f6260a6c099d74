/*
 * Lets customers in one by one until the level's number is reached, then ends the level once they
 * have gone. Each frame, update either counts down to the next arrival or, with the last customer
 * in, waits for the rest to leave. An arrival that is due picks a free seat and a look, and the
 * new customer becomes the seat's child. One that finds the seats full is noted in guestsNum,
 * which makes cutTime bring the next try forward.
 */
#include "game/level/customers/guest_manager.h"

#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/player/game_bean.h"
#include "game/level/context/game_manager.h"
#include "game/level/customers/guest_control.h"
#include "game/level/screen/game_hud.h"

#include <algorithm>

namespace game {
namespace {

const Registered<GuestManager> registered{"GuestManager"};

constexpr int guestsWaitNumMax = 4;
/// How often those who found no seat look again.
constexpr float retryInterval = 0.2F;

/// The seat that the lessons point at.
constexpr std::size_t lessonSeat = 1;
constexpr float firstLessonDelay = 1;

// Throws on an empty list, so the callers check for that first.
std::size_t drawFrom(const std::vector<std::size_t>& choices) {
    return choices.at(static_cast<std::size_t>(Random::range(0, static_cast<int>(choices.size()))));
}

} // namespace

void GuestManager::describe(Schema& schema) {
    schema.field("guestsList", guestsList);
    schema.field("goldsList", goldsList);
    schema.field("pb_guest", pb_guest);
    schema.field("createLiftPoint", createLiftPoint);
    schema.field("createRightPoint", createRightPoint);
}

void GuestManager::start() {
    guestDatas = GuestData(GameBean::select_chapter, GameBean::select_level);
    GameManager& level = *GameManager::instance;
    // Rounds up, so that the shares cover the whole: 10 points over 4 foods give (10 + 3) / 4 = 3
    // each. The number of foods must not be zero.
    level.dataFoodExp = (level.dataGetExp + getNeedFoodNumMax() - 1) / getNeedFoodNumMax();
    isGuestsOnStageList.assign(pb_guest.size(), false);

    intervalTime = lessons::holds(LessonRule::firstGuestSoon) ? firstLessonDelay : guestDatas.guestShowCD.front();
    startRoutine(cutTime());
}

Routine GuestManager::cutTime() {
    while (true) {
        // Only clears the countdown; the customer still comes in through admitWhenDue, which then
        // sets a fresh interval.
        if (guestsNum > 0)
            intervalTime = 0;
        co_await seconds(retryInterval);
    }
}

void GuestManager::update() {
    if (!GameHUD::instance || GameHUD::instance->isEnd)
        return;
    // The check for the end goes on while the game is paused; arrivals do not.
    if (isDone)
        endWhenAllHaveGone();
    else if (!GameHUD::isPaused())
        admitWhenDue();
}

std::vector<GuestControl*> GuestManager::guests() const {
    std::vector<GuestControl*> present;
    // Nothing is taken out of guestList, so handles that no longer lead to a customer are skipped
    // here.
    std::ranges::copy_if(guestList, std::back_inserter(present), &Handle<GuestControl>::get);
    return present;
}

void GuestManager::endWhenAllHaveGone() const {
    // True for an empty list too, so customers that no longer exist do not hold up the end.
    if (std::ranges::all_of(guests(), &GuestControl::isDone)) {
        GameHUD::instance->isEnd = true;
        GameHUD::instance->showADVideo(Relive::moreGuests);
    }
}

std::size_t GuestManager::rowOf(int guest) const {
    // The count is below zero when more customers come back than the level has.
    const auto rows = static_cast<int>(guestDatas.guestWantFood.size());
    // In C++ the remainder keeps the sign of the dividend, hence the second step: with 5 rows, -1
    // becomes -1 + 5 = 4, while 7 wraps round to 2.
    return static_cast<std::size_t>((guest % rows + rows) % rows);
}

void GuestManager::admitWhenDue() {
    intervalTime = lessons::holds(LessonRule::guestsComeAtOnce) ? 0 : intervalTime - Time::delta();
    if (intervalTime > 0)
        return;
    // Set before a seat is sought, so a turn that admits nobody still starts a new interval.
    intervalTime = guestDatas.guestShowCD.at(rowOf(guestIndex + 1));

    const std::vector<std::size_t> free = freeSeats();
    if (free.empty())
        guestsNum = std::min(guestsNum + 1, guestsWaitNumMax);
    else if (const std::optional<std::size_t> seat = chooseSeat(free))
        createGuest(*seat);
}

bool GuestManager::isFree(std::size_t seat) const {
    // A coin bag still lying there keeps the seat taken after its customer has gone.
    return guestsList.at(seat)->childCount() == 0 && goldsList.at(seat)->childCount() == 0;
}

std::vector<std::size_t> GuestManager::freeSeats() const {
    std::vector<std::size_t> free;
    for (std::size_t seat = 0; seat < guestsList.size(); ++seat)
        if (isFree(seat))
            free.push_back(seat);
    return free;
}

std::optional<std::size_t> GuestManager::chooseSeat(const std::vector<std::size_t>& free) {
    // During a lesson no other seat will do, and a turn refused here does not add to guestsNum.
    if (lessons::running())
        return lessons::holds(LessonRule::wantsGuest) && isFree(lessonSeat) ? std::optional{lessonSeat} : std::nullopt;

    // A lesson is about to begin, and will look for this customer at its own seat.
    if (lessons::holds(LessonRule::firstGuestAtLessonSeat) && !std::exchange(isFristPeople, true) && isFree(lessonSeat))
        return lessonSeat;
    return drawFrom(free);
}

std::size_t GuestManager::chooseLook() {
    std::vector<std::size_t> unused;
    for (std::size_t look = 0; look < pb_guest.size(); ++look)
        if (!isGuestsOnStageList[look])
            unused.push_back(look);
    // With every look in use, look 0 is worn twice rather than the customer being turned away.
    if (unused.empty())
        return 0;
    const std::size_t look = drawFrom(unused);
    isGuestsOnStageList[look] = true;
    return look;
}

// Leaves guestIndex and guestsNum alone; createGuest keeps those. The seat counts as taken from
// the moment the customer is created, while it is still walking in.
GuestControl& GuestManager::admit(std::size_t seat, const GuestData::GuestWantFood& order) {
    Object& place = *guestsList.at(seat);
    const std::size_t look = chooseLook();
    auto& guest = pb_guest.at(look).create<GuestControl>(place);
    place.moveToFirst();
    guest.setData(static_cast<int>(look), order, *goldsList.at(seat));

    const bool fromRight = Random::range(0, 2) == 1;
    const Object& entrance = *(fromRight ? createRightPoint : createLiftPoint);
    const Object& exit = *(fromRight ? createLiftPoint : createRightPoint);
    // Starts at the entrance's x but at the seat's own height.
    guest.object().setWorldPosition({entrance.worldPosition().x, place.worldPosition().y});
    guest.setDirAndPoint(fromRight ? GuestControl::Heading::left : GuestControl::Heading::right,
                         exit.worldPosition().x);

    guestList.emplace_back(guest);
    return guest;
}

void GuestManager::createGuest(std::size_t seat) {
    guestsNum = std::max(guestsNum - 1, 0);
    admit(seat, guestDatas.guestWantFood.at(rowOf(guestIndex)));
    // Compares after counting this customer: with a maximum of 10, the tenth makes guestIndex 10
    // and stops further arrivals.
    isDone = ++guestIndex == GameManager::instance->data_guestMaxNum;
    startRoutine(GameHUD::instance->setLastPeople(guestIndex));
}

void GuestManager::guestsGoOut() const {
    for (GuestControl* guest : guests())
        guest->goOut(GuestControl::Leaving::closingTime);
}

void GuestManager::addGuestsNum(int num) {
    isDone = false;
    // With 10 let in and 3 to come back, the index falls to 7, so the orders of the last three are
    // used again.
    guestIndex -= num;
}

void GuestManager::setGuestNumUI() {
    // Forgets those who found no seat, so cutTime no longer shortens the interval.
    guestsNum = 0;
    startRoutine(GameHUD::instance->setLastPeople(guestIndex, 0));
}

} // namespace game
