/*
 * Runs one booster's button. The number in its object's name is the index into the booster table,
 * the saved stock and PropManager's list of choices, so the three must share one order. A tap
 * toggles the choice if the booster is unlocked and in stock; otherwise PropManager's window
 * opens, which hands a booster back through receiveOne. The stock is read afresh for each redraw.
 */
#include "game/level/boosters/prop_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/level/boosters/prop_manager.h"

namespace game {
namespace {

const Registered<PropControl> registered{"PropControl"};

} // namespace

void PropControl::describe(Schema& schema) {
    schema.field("mImage", mImage);
    schema.field("i_select", i_select);
    schema.field("t_num", t_num);
    schema.field("i_lock", i_lock);
    schema.field("i_puls", i_puls);
    schema.field("i_video", i_video);
    schema.field("i_itemNumBack", i_itemNumBack);
    schema.handler("selectProp", this, &PropControl::selectProp);
}

void PropControl::wake() {
    // The boosters' objects are named for them: "prop_2".
    const auto number = parseNumber<int>(split(object().name(), '_').at(1));
    if (!number)
        throw std::invalid_argument("a booster's name ends in its number");
    // For "prop_2" the split gives "prop" and "2", so id becomes 2.
    id = *number;
}

void PropControl::onShow() {
    setChosen(false);
}

void PropControl::start() {
    InterfaceHub::updateHUD.add(this, &PropControl::updateUI);
}

const PlayerPropData& PropControl::data() const {
    return GameData::playerPropDataList.at(static_cast<std::size_t>(id));
}

int& PropControl::stock() const {
    return GameBean::playerProp.at(static_cast<std::size_t>(id));
}

bool PropControl::isUnlocked() const {
    // With playerLv 4 the left side is 5, so a booster with unlockLevel 5 is open and one with 6
    // is locked. Challenge levels open them all.
    return ChallengeState::isPlayActivityMode || GameBean::playerLv + 1 >= data().unlockLevel;
}

void PropControl::selectProp() {
    MusicControl::playSound(SoundName::ui_click);
    if (isUnlocked() && stock() > 0)
        setChosen(!isSelect);
    else
        PropManager::instance->openBuyPropWindow(*this);
}

void PropControl::receiveOne() {
    // The stock grows first because setChosen redraws the button from it.
    ++stock();
    setChosen(true);
}

void PropControl::setChosen(bool chosen) {
    isSelect = chosen;
    PropManager::selectPropList.at(static_cast<std::size_t>(id)) = chosen;
    updateUI();
}

void PropControl::updateUI() {
    const bool isOpen = isUnlocked();
    // A locked booster does not count as sold out, even with a stock of 0, so neither the plus
    // mark nor the video offer shows beside the lock.
    const bool isSoldOut = isOpen && stock() <= 0;
    const bool offersVideo = isSoldOut && PropManager::hasVideosLeft();

    mImage->setGrey(!isOpen);
    i_lock->setActive(!isOpen);
    i_select->setActive(isSelect);
    i_video->setActive(offersVideo);
    i_itemNumBack->setActive(isOpen && !isSelect && !offersVideo);
    i_puls->setActive(isSoldOut);
    // The count's holder goes with the lock; its background goes with the choice, and the number stays.
    t_num->object().parent()->setActive(isOpen);
    t_num->object().setActive(!isSoldOut);
    t_num->setNumber(stock());
}

} // namespace game
