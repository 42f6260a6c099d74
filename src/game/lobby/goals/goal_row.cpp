/*
 * Draws a goal and pays its reward once. A subclass calls setGoal(), which keeps pointers to the
 * goal and its progress, so both must outlive the row. The progress state then decides the button,
 * the colours and the row's place among its siblings. A claim changes that state, pays, lets the
 * subclass save through claimed(), and draws the state again.
 */
#include "game/lobby/goals/goal_row.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/foundation/ui/language.h"
#include "game/lobby/popups/get_res_control.h"

namespace game {
namespace {

const Registered<GoalRow> registered{"GoalRow"};

constexpr int flyingIcons = 10;

} // namespace

void GoalRow::Palette::describe(Schema& schema, const std::string& number) {
    // The number ends each field's name, so "1" binds c_nameColor1 to the first palette and "2"
    // binds c_nameColor2 to the second.
    schema.field("c_nameColor" + number, nameColor);
    schema.field("c_nameColor_outline" + number, nameColor_outline);
    schema.field("c_inforColor" + number, inforColor);
    schema.field("c_jiangliColor" + number, jiangliColor);
    schema.field("c_resColor_outline" + number, resColor_outline);
}

void GoalRow::describe(Schema& schema) {
    schema.field("i_back", i_back);
    schema.field("s_back", s_back);
    schema.field("t_missionName", t_missionName);
    schema.field("t_missionInfor", t_missionInfor);
    schema.field("t_awards", t_awards);
    schema.field("t_goldValue", t_goldValue);
    schema.field("t_expValue", t_expValue);
    schema.field("b_get", b_get);
    schema.field("g_awards", g_awards);
    schema.field("i_done", i_done);
    palettes[0].describe(schema, "1");
    palettes[1].describe(schema, "2");
    schema.handler("getAwards", this, &GoalRow::getAwards);
}

void GoalRow::setGoal(const GoalData& goal, TaskBean& progress) {
    data = &goal;
    bean = &progress;
    object().setName("goal_" + goal.key);
    // This call is virtual, so a subclass draws its additions too. It has to follow the
    // assignments above, which it reads.
    updateUI();
}

void GoalRow::updateUI() {
    t_missionName->setText(localized(data->name[0], data->name[1]));
    t_missionInfor->setText(localized(data->infor[0], data->infor[1]));
    t_goldValue->setNumber(data->awards_gold);
    t_expValue->setNumber(data->awards_exp);
    setState();
    sort();
}

void GoalRow::setState() {
    const bool isClaimable = bean->state == TaskState::claimable;
    b_get->setActive(isClaimable);
    g_awards->setActive(bean->state != TaskState::claimed);
    // A goal made claimable again, as the editor's switch makes every goal, keeps the mark of its last claim.
    if (!isClaimable)
        i_done->setActive(bean->state == TaskState::claimed);

    // Index 1 is the claimable look in both s_back and palettes; the other states share index 0.
    const std::size_t look = isClaimable ? 1 : 0;
    const Palette& palette = palettes.at(look);
    i_back->setSprite(s_back.at(look));
    t_missionName->setColor(palette.nameColor);
    t_missionName->setOutlineColor(palette.nameColor_outline);
    t_missionInfor->setColor(palette.inforColor);
    t_awards->setColor(palette.jiangliColor);
    t_goldValue->setOutlineColor(palette.resColor_outline);
    t_expValue->setOutlineColor(palette.resColor_outline);
}

void GoalRow::sort() {
    // With rows A, B, C and C claimable, the order becomes C, A, B. Of several claimable rows, the
    // one sorted last ends on top. A goal in another state keeps its place.
    if (bean->state == TaskState::claimable)
        object().moveToFirst();
    else if (bean->state == TaskState::claimed)
        object().moveToLast();
}

void GoalRow::getAwards() {
    // A second press finds the goal claimed and pays nothing.
    if (bean->state != TaskState::claimable)
        return;
    MusicControl::playSound(SoundName::ui_getreward);
    // This must come before claimed(), in which the subclasses save the task store, or the goal
    // would be stored as still claimable.
    bean->state = TaskState::claimed;
    GameBean::addPlayerGolds(data->awards_gold, false);
    GameBean::addPlayerExp(data->awards_exp, false);
    // The icons' positions are read here, before setState() hides g_awards.
    GetResControl::instance->createRes(RewardKind::gold, g_awards->child(0).worldPosition(), flyingIcons);
    GetResControl::instance->createRes(RewardKind::experience, g_awards->child(1).worldPosition(), flyingIcons);
    claimed();
    setState();
    sort();
    // Stores the player's data once both rewards are in; the goal's state belongs to the task
    // store instead.
    GameBean::savePlayerData();
}

} // namespace game
