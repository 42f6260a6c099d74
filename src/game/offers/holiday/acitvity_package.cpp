/*
 * Runs a pack offer that is limited by dates and by a saved flag. On start, a routine is launched
 * if the offer has begun and was not taken; it refreshes the countdown on the panel and in the
 * lobby each second and withdraws the offer at the end. The panel itself is opened and closed
 * through the market.
 */
#include "game/offers/holiday/acitvity_package.h"

#include "game/foundation/player/saved_group.h"
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/lobby/map/lobby_control.h"
#include "game/offers/market/market_control.h"

namespace game {
namespace {

const Registered<AcitvityPackage> registered{"AcitvityPackage"};

/// The offer begins by the device clock and ends by the game clock.
bool hasBegun() {
    return DateTime::now() >= DateTime::of(2019, 5, 31);
}

TimeSpan timeLeft() {
    return DateTime::of(2019, 6, 3) - FrameworkInit::nowTime;
}

bool wasTaken() {
    bool isTaken = false;
    SavedGroup().flag(AcitvityPackage::BUYSTATY, isTaken).read();
    return isTaken;
}

} // namespace

void AcitvityPackage::describe(Schema& schema) {
    schema.field("m_back", m_back);
    schema.field("m_time", m_time);
    schema.handler("hidePackage", this, &AcitvityPackage::hidePackage);
}

void AcitvityPackage::start() {
    instance = this;
    ChildrensDayPack::instance = this;
    if (hasBegun() && !wasTaken())
        startRoutine(cutTime());
}

// The saved flag is removed at the end, so a later launch starts this routine again; the loop is
// then skipped and the offer withdrawn at once. The loop watches only the clock, so withdraw
// called from elsewhere does not stop it.
Routine AcitvityPackage::cutTime() {
    canShowPackage = true;
    while (timeLeft() > TimeSpan{}) {
        showTime();
        co_await seconds(1);
    }
    withdraw();
    Prefs::remove(BUYSTATY);
    Prefs::flush();
}

void AcitvityPackage::showTime() {
    m_time->setText(timeLeftLine(timeLeft()));
    // The lobby may not be there while the routine runs on.
    if (LobbyControl::instance)
        LobbyControl::instance->t_childrenDay_libao->setText(hoursMinutesSeconds(timeLeft()));
}

void AcitvityPackage::showPackage() {
    showTime();
    MarketControl::instance->showPanel(*m_back);
}

void AcitvityPackage::hidePackage() {
    MarketControl::instance->closeWindow(*m_back);
}

void AcitvityPackage::withdraw() {
    canShowPackage = false;
    if (m_back->active())
        hidePackage();
    if (LobbyControl::instance)
        LobbyControl::instance->b_childrenDay_libao->hide();
}

} // namespace game
