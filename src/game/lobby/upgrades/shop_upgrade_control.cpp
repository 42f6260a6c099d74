// What an upgrade card does: paying, rising, and the timer of a decoration.

#include "game/lobby/upgrades/shop_upgrade_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/player/game_bean.h"
#include "game/level/context/sprint_progress.h"
#include "game/lobby/popups/market_panels.h"
#include "game/lobby/restaurant/shop_infor_control.h"
#include "game/lobby/upgrades/upgrade_exp_control.h"
#include "game/lobby/upgrades/upgrade_rules.h"

#include <cmath>

namespace game {
namespace {

const Registered<ShopUpgradeControl> registered{"ShopUpgradeControl"};

using State = UpgradeDecorateState::State;

// Seconds of waiting that one gem buys off. A started stretch counts in full, as logicTime rounds
// up.
constexpr double secondsPerGem = 300;

/// The two cards that the lobby lesson has the player buy.
struct LessonCard {
    std::string_view key;
    LessonTarget card;
    LessonTarget button;
};
// A key is the restaurant's id, an underscore and the item's number, so "0_16" is item 16 of
// restaurant 0.
constexpr auto lessonCards = std::to_array<LessonCard>({
    {"0_1", LessonTarget::kitchenCard, LessonTarget::kitchenCardButton},
    {"0_16", LessonTarget::decorationCard, LessonTarget::decorationCardButton},
});

} // namespace

void ShopUpgradeControl::describe(Schema& schema) {
    describeLook(schema);
    schema.handler("upgrade", this, &ShopUpgradeControl::upgrade);
    schema.handler("speedUp", this, &ShopUpgradeControl::speedUp);
}

// Binds the card to one item. The card keeps pointers to the record, the item and its upgrade
// state, so all three must outlive it, and the key has to be known before the state is looked up.
// Nearly every other method reads these pointers unchecked; onShow alone allows for a card that
// has no data yet.
void ShopUpgradeControl::setData(ShopBean& record, const ShopUpgradeData& mData) {
    shopBean = &record;
    data = &mData;
    upState = &record.getUpgradeState(data->key);
    object().setName("item_" + data->key);
    refresh();
    for (const LessonCard& target : lessonCards) {
        if (target.key == data->key) {
            lessons::setTarget(target.card, object());
            lessons::setTarget(target.button, *b_upgrade);
        }
    }
}

void ShopUpgradeControl::onShow() {
    if (!data)
        return;
    i_new->setActive(GameBean::upgradeItemNewList.contains(data->key));
    if (data->type == ItemKind::decoration)
        startRoutine(tickEverySecond());
    // Hiding the card stopped the blink, so it has to be started again here.
    actionStar();
    if (upState->state == State::finished)
        completUpgrade();
}

int ShopUpgradeControl::getLv() const {
    return shopBean->getItemLevel(data->key);
}

bool ShopUpgradeControl::isLvMax() const {
    return game::isLvMax(*shopBean, *data);
}

// isLvMax is asked before isEnough, which looks up the price of a next level and needs one to
// exist.
bool ShopUpgradeControl::canUpgrade() const {
    return isIdle() && !isLvMax() && isEnough(*shopBean, *data);
}

bool ShopUpgradeControl::getLockState() const {
    return game::getLockState(*shopBean, *data);
}

bool ShopUpgradeControl::isIdle() const {
    return upState->state == State::idle;
}

bool ShopUpgradeControl::isRunning() const {
    return upState->state == State::running;
}

// Made afresh for each use, with the minutes listed for the present level. It must therefore be
// read before lvUp raises that level.
SavedTimer ShopUpgradeControl::upgradeTimer() const {
    return {upState->upgradeTime, TimeSpan::fromMinutes(data->upgradeTime.at(getLv())), &DateTime::now,
            &GameBean::saveGameData};
}

bool ShopUpgradeControl::isWaiting() const {
    return isUpgradeWaiting(*shopBean, *data);
}

// An item without an experience list gives 0, which hides the bubble. Otherwise the list needs an
// entry for the top level too, since refresh asks at whatever level the item has.
int ShopUpgradeControl::experience() const {
    return data->getExp.empty() ? 0 : data->getExp.at(getLv());
}

// Both prices are copied out first, so they stay those of the bought level even after lvUp has
// moved price() on to the next. If the player is short of both currencies, the notice is about
// gems. Saving comes last, so that it takes in the payment together with the new level or the
// running state.
void ShopUpgradeControl::upgrade() {
    const auto [golds, gems] = price();
    if (!isEnough(*shopBean, *data)) {
        MarketPanels::instance->showNotEnough(GameBean::playerGems < gems ? Currency::gems : Currency::gold);
        return;
    }
    GameBean::addPlayerGolds(-golds, true);
    GameBean::addPlayerGems(-gems, true);
    MusicControl::playSound(SoundName::ui_buy);
    // A decoration only starts its timer here; its level rises later, in completUpgrade.
    if (data->type == ItemKind::decoration) {
        upState->state = State::running;
        upgradeTimer().restart();
    } else {
        lvUp();
    }
    refresh();
    ShopInforControl::instance->upgradesChanged();
    lessons::raise(Cue::upgradeBought, object());
    GameBean::saveGameData();
}

// Goes on ticking while nothing is being built, since logicTime then returns at once. An upgrade
// bought while the card is up is thus picked up without starting another routine.
Routine ShopUpgradeControl::tickEverySecond() {
    for (;;) {
        logicTime();
        co_await seconds(1);
    }
}

void ShopUpgradeControl::logicTime() {
    if (!isRunning())
        return;
    const TimeSpan left = upgradeTimer().left();
    if (left <= TimeSpan{}) {
        completUpgrade();
        return;
    }
    // With 301 seconds left, 301 / 300 rounds up to 2 gems; with one second left the price is
    // still 1. It is set before showTimeLeft, which prints it.
    speedUpPrice = static_cast<int>(std::ceil(left.totalSeconds() / secondsPerGem));
    showTimeLeft(left);
}

void ShopUpgradeControl::speedUp() {
    if (GameBean::playerGems < speedUpPrice) {
        MarketPanels::instance->showNotEnough(Currency::gems);
        return;
    }
    MusicControl::playSound(SoundName::ui_buy);
    // Paying redraws the screen, whose own tick would complete an upgrade that has just run out a second time.
    upState->state = State::idle;
    GameBean::addPlayerGems(-speedUpPrice, true);
    completUpgrade();
}

// Ends an upgrade whose time ran out, that was found finished on showing the card, or that gems
// cut short. The state turns idle first, so that a redraw set off further down finds nothing
// running to complete again. The level rises before refresh, which draws from it.
void ShopUpgradeControl::completUpgrade() {
    upState->state = State::idle;
    if (object().shown())
        eff_upgradeDone->play();
    lvUp();
    refresh();
    ShopInforControl::instance->upgradesChanged();
    GameBean::saveGameData();
}

void ShopUpgradeControl::lvUp() {
    if (isLvMax())
        return;
    // Read before the level rises, because the list is indexed by the level being left: going from
    // 0 to 1 pays entry 0.
    const int exp = experience();
    ++shopBean->shopUpgradeList_lv.at(data->key);
    const bool isWatched = object().shown();
    if (isWatched) {
        // Has to come before the caller's refresh. At the top level that may show 0 experience,
        // and the bubble stays up for its icons only if it already knows that they are owed.
        uec_->setAction();
        eff_shengji->play();
    }
    // With nobody watching no icons fly, whose arrival would redraw the resource bar.
    GameBean::addPlayerExp(exp, !isWatched);
    SprintProgress::upgradeBought.raise();
}

} // namespace game
