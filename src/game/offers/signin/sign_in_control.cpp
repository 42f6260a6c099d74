/*
 * Draws one cell of the daily sign-in and reports what it pays. Its rewards come from scene text,
 * which read parses into signResData. setState draws the cell by its distance from the day claimed
 * next, while getRewards and hasGoldType only read the rewards.
 */
#include "game/offers/signin/sign_in_control.h"

#include "engine/core/text.h"

namespace game {
namespace {

const Registered<SignInControl> registered{"SignInControl"};

} // namespace

void read(const FieldValue& value, SignResData& out) {
    const std::vector<std::string> parts = split(value.text(), ',');
    // The size is tested first, so parts[0] is read only when it exists; "gems,5" is refused for
    // having two parts. The lines below rely on fail not returning.
    if (parts.size() != 3 || (parts[0] != "gold" && parts[0] != "gems"))
        value.fail("needs gold or gems, an amount and a number of icons");
    const auto amount = parseNumber<int>(parts[1]);
    const auto icons = parseNumber<int>(parts[2]);
    if (!amount || !icons)
        value.fail("the amount and the icons must be numbers");
    out.data = {parts[0] == "gold" ? RewardKind::gold : RewardKind::gems, *amount, *icons};
}

void SignInControl::describe(Schema& schema) {
    schema.field("today", today);
    schema.field("signResData", signResData);
    schema.field("spx_normalBack", spx_normalBack);
    schema.field("spx_lockBack", spx_lockBack);
    schema.field("spx_todayBack", spx_todayBack);
    schema.field("img_itemBack", img_itemBack);
    schema.field("img_lock", img_lock);
    schema.field("img_lockTomorrow", img_lockTomorrow);
    schema.field("img_check", img_check);
    schema.field("eff_today", eff_today);
    schema.field("t_value", t_value);
    schema.field("t_name", t_name);
    schema.field("c_pass", c_pass);
    schema.field("c_today", c_today);
    schema.field("c_tomorrow", c_tomorrow);
}

void SignInControl::setState(int day) {
    // today is the cell's own place, not the current date. Cell 4 with day 2 is 2 ahead and
    // locked, cell 2 is the one to claim, and cell 1 gives -1 and is checked off.
    const int daysAhead = today - day;
    img_check->setActive(daysAhead < 0);
    eff_today->setActive(daysAhead == 0);
    img_lockTomorrow->setActive(daysAhead == 1);
    img_lock->setActive(daysAhead > 1);
    for (std::size_t row = 0; row < t_value.size(); ++row) {
        // Each label needs a reward in the same row, since at() throws if there are more labels
        // than rewards.
        t_value[row]->setText(fmt::format("x{}", signResData.at(row).data.amount));
        t_value[row]->object().setActive(daysAhead >= 0);
    }

    if (daysAhead == 0)
        setLook(spx_todayBack, c_today, c_today);
    else if (daysAhead == 1)
        setLook(spx_lockBack, c_tomorrow, Color::white());
    else
        setLook(spx_normalBack, c_pass, c_pass);
}

void SignInControl::setLook(Sprite back, Color nameOutline, Color values) {
    img_itemBack->setSprite(back);
    t_name->setOutlineColor(nameOutline);
    setValueTextColor(values);
}

void SignInControl::setValueTextColor(Color color) {
    for (const Handle<Label>& value : t_value)
        value->setColor(color);
}

RewardList SignInControl::getRewards(bool isDouble) const {
    RewardList rewards;
    for (const SignResData& row : signResData)
        rewards.push_back(row.data);
    // Changes only the copy being returned: 200 gold becomes 400 here and stays 200 in
    // signResData. at() throws if the cell has no rewards.
    if (isDouble)
        rewards.at(0).amount *= 2;
    return rewards;
}

bool SignInControl::hasGoldType() const {
    // The size test comes first, so front() is not called on an empty list.
    return signResData.size() == 1 && signResData.front().data.kind == RewardKind::gold;
}

} // namespace game
