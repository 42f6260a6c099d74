/*
 * Hands out gems cell by cell, at most once a day, and draws the row of cells to match. signDay is
 * both the number of claims made and the index of the next cell, and nearly everything on the
 * panel follows from it and isSignToDay. A claim is recorded and saved first, then the panel is
 * redrawn, and the effect is played last. The countdown shown is that of the challenge event and
 * is refreshed by its tick.
 */
#include "game/offers/holiday/activity_sign_manager.h"

#include "game/foundation/player/calendar.h"
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/offers/challenge/activity_mananger.h"
#include "game/offers/holiday/gift_box.h"
#include "game/offers/holiday/reward_tip.h"
#include "game/offers/signin/sign_in_record.h"

namespace game {
namespace {

const Registered<ActivitySignManager> registered{"ActivitySignManager"};

constexpr SignInRecord record{ActivitySignManager::signDay, ActivitySignManager::isSignToDay,
                              ActivitySignManager::signTime};

constexpr std::array<int, ActivitySignManager::claimCount> gemsByCell{3, 3, 20, 3, 3, 25, 3, 3};
constexpr Vec2 shineOffset{0, 11.25F};
constexpr Vec2 tipOffset{0, 22.5F};
constexpr float effectSeconds = 3;

} // namespace

// The flag alone may date from an earlier day, so the time of the claim is checked too: one made
// on 4 June no longer counts on 5 June.
bool ActivitySignManager::hasClaimedToday() {
    return isSignToDay && daysBetween(signTime, FrameworkInit::nowTime) < 1;
}

void ActivitySignManager::describe(Schema& schema) {
    schema.field("img_backList", img_backList);
    schema.field("spx_get", spx_get);
    schema.field("spx_notGet", spx_notGet);
    schema.field("b_get", b_get);
    schema.field("m_Close", m_Close);
    schema.field("eff_daiqiandao", eff_daiqiandao);
    schema.field("eff_box_2", eff_box_2);
    schema.field("eff_getNormal", eff_getNormal);
    schema.field("trans_arrow", trans_arrow);
    schema.field("t_time", t_time);
    schema.field("view_awarde", view_awarde);
    schema.field("t_awarde", t_awarde);
    schema.handler("getAwarde", this, &ActivitySignManager::getAwarde);
    schema.handler("OnClick_box", this, &ActivitySignManager::OnClick_box);
}

void ActivitySignManager::wake() {
    // Must come before updateState: canClaim reads the bare flag, and one left from yesterday
    // would block today's claim.
    isSignToDay = hasClaimedToday();
    updateState();
    updateTime();
    ActivityMananger::updateActivityTime.add(this, &ActivitySignManager::updateTime);
}

// After the eighth claim signDay is 8, which is no cell, so nothing more can be claimed.
bool ActivitySignManager::canClaim() {
    return !isSignToDay && signDay < claimCount;
}

void ActivitySignManager::updateState() {
    view_awarde->object().hide();
    b_get->setActive(canClaim());
    trans_arrow->setActive(canClaim());
    // The close button stays away while a claim is waiting.
    m_Close->setActive(!canClaim());
    for (int cell = 0; cell < claimCount; ++cell)
        drawCell(cell);

    // Guards the lookups below, since with all cells claimed signDay lies past the end of the
    // array. A gift box gets no shine because it has a ready look of its own.
    const bool hasNext = signDay < claimCount;
    eff_daiqiandao->setActive(hasNext && !img_backList.at(signDay)->get<GiftBox>());
    if (hasNext) {
        eff_daiqiandao->setPosition(padOf(signDay).position() + shineOffset);
        trans_arrow->setPosition(padOf(signDay).position());
    }
}

// With signDay at 2 and a claim open, cells 0 and 1 are drawn as taken, and cell 2, if it is a
// box, as ready. Once today's claim is made, the next box stays closed until another day. A cell
// without a GiftBox must have an Image.
void ActivitySignManager::drawCell(int cell) {
    const Object& prize = *img_backList.at(cell);
    auto* box = prize.get<GiftBox>();
    if (!box)
        prize.require<Image>().setSprite(cell < signDay ? spx_get : spx_notGet);
    else if (cell < signDay)
        box->setLook(GiftBox::Look::opened);
    else
        box->setLook(cell == signDay && canClaim() ? GiftBox::Look::ready : GiftBox::Look::closed);
}

Object& ActivitySignManager::padOf(int cell) const {
    return *img_backList.at(cell)->parent();
}

void ActivitySignManager::getAwarde() {
    if (!canClaim())
        return;
    // Kept from before the claim, since afterwards signDay points to the next cell and the effect
    // would play there.
    const int cell = signDay;
    const int gems = gemsByCell.at(cell);
    record.claim({{RewardKind::gems, gems, gems}});
    saveSignData();
    updateState();
    // Comes after updateState, which sets the box to its still, opened look; in the other order
    // that look would cut off the opening clip.
    showClaimEffect(cell);
}

void ActivitySignManager::showClaimEffect(int cell) {
    auto* box = img_backList.at(cell)->get<GiftBox>();
    if (box)
        box->open();
    const Handle<Object> effect = (box ? eff_box_2 : eff_getNormal).create(padOf(cell));
    // Or it would play again whenever the panel opens.
    Tween::after(*this, effectSeconds, [effect] { effect->destroy(); });
}

// The amount comes from the same table as the claim, so the tip and the gems granted agree.
void ActivitySignManager::OnClick_box(int index) {
    t_awarde->setNumber(gemsByCell.at(index));
    view_awarde->showAwardeTips(padOf(index).position() + tipOffset);
}

void ActivitySignManager::updateTime() {
    t_time->setText(hoursAndMinutesInWords(ActivityMananger::activityEndTime));
}

} // namespace game
