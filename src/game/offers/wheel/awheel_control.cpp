/*
 * Sets up the wheel's window and keeps its stake. start fills the screen once at the opening
 * stake; after that selectRate changes rateValue and offset together, and setData redraws the
 * price, the buttons and the slots. The spin draws from the same odds() as the rules cards, so
 * both follow one row of the table. isStart, set while a spin runs, holds the stake still until
 * the prize is paid.
 */
#include "game/offers/wheel/awheel_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/ui/language.h"
#include "game/foundation/ui/language_extensions.h"
#include "game/offers/wheel/wheel_draw.h"
#include "game/offers/wheel/wheel_odds_card.h"

namespace game {
namespace {

const Registered<AwheelControl> registered{"AwheelControl"};

constexpr float boosterIconScale = 0.4F;

} // namespace

void AwheelControl::describe(Schema& schema) {
    schema.option("rotateDuration", rotateDuration);
    schema.option("extraSpins", extraSpins);
    schema.field("curve", curve);
    schema.option("rateIdnex", rateIdnex);
    schema.field("trans_wheel", trans_wheel);
    schema.field("anim_light", anim_light);
    schema.field("anim_pointer", anim_pointer);
    schema.field("sfx_peg", sfx_peg);
    schema.field("eff_stop", eff_stop);
    schema.field("mSlot", mSlot);
    schema.field("t_valuesList", t_valuesList);
    schema.field("mItem", mItem);
    schema.field("t_rollPrice", t_rollPrice);
    schema.field("m_price", m_price);
    schema.field("b_rate", b_rate);
    schema.field("spx_buttonState", spx_buttonState);
    schema.field("b_close", b_close);
    schema.field("v_video", v_video);
    schema.field("i_playVideo", i_playVideo);
    schema.field("t_countDownTime", t_countDownTime);
    schema.field("t_playVideoInfor", t_playVideoInfor);
    schema.field("trans_AwheelTipsPanel", trans_AwheelTipsPanel);
    schema.field("oddsCards", oddsCards);

    // The name "spin" leads to the paid spin. The free one has no name here and starts from
    // CallBackfinishVideo.
    schema.handler("spin", this, &AwheelControl::spinForGold);
    schema.handler("selectRate", this, &AwheelControl::selectRate);
    schema.handler("click_playVideo", this, &AwheelControl::click_playVideo);
    schema.handler("showRules", this, &AwheelControl::showRules);
    schema.handler("closeRules", this, &AwheelControl::closeRules);
    schema.handler("close", this, &AwheelControl::close);
}

void AwheelControl::start() {
    setUpVideo();
    // Filled in once, with rateValue still 1, so the text quotes 400 whatever stake is chosen
    // later.
    m_price->setText(fillIn(m_price->object().require<MyTextLanguageExtension>().getStr(), "~", price()));
    setData();
}

std::span<const int> AwheelControl::odds() const {
    // The result is a view into the table, not a copy. at() throws if rateIdnex names no row.
    return GameData::awheelOddsList.at(static_cast<std::size_t>(rateIdnex)).odds;
}

Reward AwheelControl::prizeOf(std::size_t slot) const {
    return {.kind = static_cast<RewardKind>(GameData::awheelSlotAwradType.at(slot)),
            .amount = GameData::awheelValue.at(slot) * rateValue,
            .icons = GameData::awheelSlotAwradShowNum.at(slot) * rateValue};
}

void AwheelControl::setData() {
    // At stake 5 the price reads 2000 and the second button gets the chosen picture.
    t_rollPrice->setText(std::to_string(price()));
    for (std::size_t i = 0; i < b_rate.size(); ++i)
        b_rate[i]->setSprite(spx_buttonState[stakes[i] == rateValue ? 1 : 0]);
    for (std::size_t slot = 0; slot < slotCount; ++slot)
        showSlot(slot);
}

void AwheelControl::showSlot(std::size_t slot) {
    const int kind = GameData::awheelSlotAwradType.at(slot + offset);
    const Sprite picture = mItem.at(static_cast<std::size_t>(kind));
    const std::string amount = fmt::format("x {}", prizeOf(slot).amount);

    Object& icon = *mSlot[slot]->find("i_icon");
    icon.require<Image>().setSprite(picture);
    // Kinds above gems are boosters. The scale is set for the other kinds too, since a change of
    // stake can put another kind in this slot.
    icon.setScale(static_cast<RewardKind>(kind) > RewardKind::gems ? boosterIconScale : 1);
    t_valuesList[slot]->setText(amount);
    oddsCards[slot]->show(picture, amount, chanceOfSlot(odds(), slot));
}

void AwheelControl::selectRate(int index) {
    // The prize is multiplied by rateValue when it is paid, after the turn. A change in between
    // would let a spin bought at stake 1 pay at stake 10.
    if (isStart)
        return;
    MusicControl::playSound(SoundName::ui_click);
    const auto chosen = static_cast<std::size_t>(index);
    // Index 2 gives stake 10 and offset 20. at() throws on an index outside the table, a negative
    // one included, before either value changes.
    rateValue = stakes.at(chosen);
    offset = chosen * slotCount;
    setData();
}

void AwheelControl::showRules() {
    MusicControl::playSound(SoundName::ui_click);
    trans_AwheelTipsPanel->show();
}

void AwheelControl::closeRules() {
    MusicControl::playSound(SoundName::ui_clickClose);
    trans_AwheelTipsPanel->hide();
}

// turnTo hides b_close until the prize is paid, so the button cannot end a spin that is already
// paid for.
void AwheelControl::close() {
    MusicControl::playSound(SoundName::ui_clickClose);
    object().destroy();
    LoadLevel::unLoadSceneAsync(LoadLevel::nameOf(LoadLevel::SceneName::Awheel));
}

} // namespace game
