// The buttons of the timed packs and the free gems, with their countdowns on the device clock.

#include "game/foundation/host/kv_platform.h"
#include "game/foundation/lessons/lesson_cues.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/map/newbie_pack.h"
#include "game/lobby/popups/market_panels.h"

#include <utility>

namespace game {
namespace {

// The flag and the item are cleared before the save, so the stored data says that the sale is
// over. logicTehuiTime comes last and so meets the cleared state.
void endSale() {
    GameBean::showTehuiLibaoState = false;
    GameBean::isBuytehuiItem = {};
    GameBean::saveLibaoData();
    GameBean::logicTehuiTime();
}

} // namespace

void LobbyControl::describePacks(Schema& schema) {
    schema.field("b_xinshou", b_xinshou);
    schema.field("t_xinshouTime", t_xinshouTime);
    schema.field("b_xianshitehui", b_xianshitehui);
    schema.field("t_tehuiTime", t_tehuiTime);
    schema.field("b_chaozhiLibao", b_chaozhiLibao);
    schema.field("t_chaozhiLibaoTime", t_chaozhiLibaoTime);
    schema.field("b_freeGem", b_freeGem);
    schema.field("b_freeGems", b_freeGems);
    schema.field("i_timeBack", i_timeBack);
    schema.field("t_cdTime", t_cdTime);
    schema.handler("onClick_showMarketingGift", this, &LobbyControl::onClick_showMarketingGift);
    schema.handler("onClick_showXinshoulibao", this, &LobbyControl::onClick_showXinshoulibao);
    schema.handler("close_xinshoulibao", this, &LobbyControl::close_xinshoulibao);
    schema.handler("onClick_showXianshitehui", this, &LobbyControl::onClick_showXianshitehui);
    schema.handler("close_xianshitehui", this, &LobbyControl::close_xianshitehui);
    schema.handler("onClick_showChaozhiLibao", this, &LobbyControl::onClick_showChaozhiLibao);
    schema.handler("click_freeGems", this, &LobbyControl::click_freeGems);
}

void LobbyControl::initPacks() {
    b_freeGem->hide();
    b_chaozhiLibao->setActive(GameBean::showChaozhiLibaoState == PackState::onOffer);
    // Gives the label a first value; later ones come through callBackChaozhiLibaoTime.
    t_chaozhiLibaoTime->setText(hoursMinutesSeconds(GameBean::superValuePackTimer().left()));
    // A pack that ran out while no countdown was running is ended here. This has to come before
    // startCountdowns, which shows the button for as long as the pack is on offer.
    if (isNewbiePackOnOffer() && GameBean::newbiePackTimer().left() < TimeSpan{})
        endNewbiePack();
    startCountdowns();

    // The market panels keep the time for the free gems and the super value pack, and these
    // subscriptions only pass it on to the lobby's widgets.
    MarketPanels::_updateFreeGemTime.add(this, &LobbyControl::callBackTimeUp);
    MarketPanels::_updateFreeShow.add(this, &LobbyControl::showCountTime);
    MarketPanels::_updateFreeGemTimeSend.add(this, &LobbyControl::callBackTime);
    MarketPanels::_updateLibaoTimeSend.add(this, &LobbyControl::callBackChaozhiLibaoTime);
    MarketPanels::chaozhiLibaoEnded.add(this, [this] { b_chaozhiLibao->hide(); });
    // With no cool-down running, the event is raised by hand to give the button its ready look
    // through callBackTimeUp. It must follow the subscription above, or the lobby would miss it.
    if (!GameBean::freeGemsCoolDown().isRunning())
        MarketPanels::_updateFreeGemTime.raise();
}

void LobbyControl::startCountdowns() {
    // They are still running if the restaurant screen was closed before it could hide the lobby.
    xinshouCountdown.stop();
    tehuiCountdown.stop();
    b_xinshou->setActive(isNewbiePackOnOffer());
    if (isNewbiePackOnOffer())
        xinshouCountdown = startRoutine(countDownXinshou(b_xinshou, t_xinshouTime));
    b_xianshitehui->setActive(GameBean::showTehuiLibaoState);
    if (GameBean::showTehuiLibaoState)
        tehuiCountdown = startRoutine(countDownTehui());
}

// Shows the sale's remaining time until a tick comes back without a wait, which marks the end.
// Then the button goes, the panel closes if the player had it open, and endSale clears the offer.
Routine LobbyControl::countDownTehui() {
    for (;;) {
        // The time left is read from the timer on each pass and not counted down in a variable, so
        // late wake-ups do not add up to a wrong time.
        const CountdownTick tick = countdownTick(GameBean::saleTimer().left());
        t_tehuiTime->setText(tick.text);
        if (!tick.wait)
            break;
        const float wait = *tick.wait;
        co_await seconds(wait);
    }
    b_xianshitehui->hide();
    close_xianshitehui();
    endSale();
}

void LobbyControl::showTehuiLibao() {
    // The exchange sets the flag and yields its old value, so the panel opens once and later calls
    // find true. It stands last on purpose: while there is no sale or a lesson is running, the
    // test ends before it, and the one showing is kept for later.
    if (GameBean::showTehuiLibaoState && !lessons::running() && !std::exchange(GameBean::isFirstShow, true))
        MarketPanels::instance->showXianshitehui();
}

void LobbyControl::onClick_showMarketingGift() {
    KVPlatform::StatisticsCustomEvent("礼包页展示");
    MarketPanels::instance->showMarket(MarketPage::gifts);
}

void LobbyControl::onClick_showXinshoulibao() {
    KVPlatform::StatisticsCustomEvent("新手礼包按钮点击");
    MarketPanels::instance->showXinshoulibao();
}

void LobbyControl::close_xinshoulibao() {
    MarketPanels::instance->closeXinshoulibao();
}

void LobbyControl::onClick_showXianshitehui() {
    KVPlatform::StatisticsCustomEvent("限时特惠按钮点击");
    MarketPanels::instance->showXianshitehui();
}

void LobbyControl::close_xianshitehui() {
    MarketPanels::instance->closeXianshitehui();
}

void LobbyControl::onClick_showChaozhiLibao() {
    MarketPanels::instance->showChaozhiLibao();
}

void LobbyControl::click_freeGems() {
    // The button is named in the call so that the shared video code can tell where the tap came
    // from.
    MarketPanels::instance->clickVideo(VideoButton::lobby);
}

void LobbyControl::callBackTimeUp() {
    // White removes the tint that showCountTime applied. The two methods undo each other and must
    // treat the same two widgets.
    b_freeGems->setColor(Color::white());
    i_timeBack->hide();
}

void LobbyControl::showCountTime() {
    b_freeGems->setColor(MarketPanels::coolingDown);
    i_timeBack->show();
}

void LobbyControl::callBackTime(const std::string& time) {
    t_cdTime->setText(time);
}

void LobbyControl::callBackChaozhiLibaoTime(const std::string& time) {
    t_chaozhiLibaoTime->setText(time);
}

} // namespace game
