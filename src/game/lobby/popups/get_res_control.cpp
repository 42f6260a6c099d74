/*
 * Presents rewards on a panel: each row counts up its amount and then sends icons flying to their
 * target. A plain list enters through setDate; a box enters through getBoxRewards, which holds its
 * list back until the opening animation reports its event. Both lead to doAction, which runs the
 * rows in turn, refreshes the interface and fades the panel out. Shows may overlap, so they share
 * the list, the rows and a single fade. createRes sends icons alone, without opening the panel.
 */
#include "game/lobby/popups/get_res_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/ui/bezier.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/foundation/ui/my_tools.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr Color backdropColor = Color::black(0.667F);

// The course of a show, in seconds.
constexpr float countDelay = 0.1F;
constexpr float rowGap = 0.05F;
constexpr float countSeconds = 1;
constexpr float refreshDelay = 2;
constexpr float hideDelay = 1;
constexpr float pollSeconds = 0.1F;
constexpr float fadeSeconds = 1;

// Flying icons.
constexpr float burstDelay = 0.3F;
constexpr float iconGap = 0.005F;
constexpr float landingSeconds = 0.6F;
// Limits the icons and not the reward: the row still counts up to the full amount.
constexpr int maxIconsPerRow = 60;
// Flight is measured in frames, so its length in seconds depends on the frame rate.
constexpr int flightFrames = 50;
constexpr float smallestIcon = 0.35F;
constexpr float largestIcon = 0.65F;
/// Where an icon may swing out to, from its start, in world units.
constexpr Rect swing{{-3, -8}, {3, 3}};

const Registered<GetResControl> registered{"GetResControl"};

// The value of the kind is the index into the rows, texts, targets and icon prefabs, so these four
// lists must follow the order of RewardKind.
constexpr std::size_t slot(RewardKind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

void GetResControl::describe(Schema& schema) {
    schema.field("p_getres", p_getres);
    schema.field("i_item", i_item);
    schema.field("t_item", t_item);
    schema.field("tr_item", tr_item);
    schema.field("eff_", eff_);
    schema.field("cg", cg);
    schema.field("purse", purse);
    schema.field("osso_box", osso_box);
    schema.field("eff_boxOpen", eff_boxOpen);
}

void GetResControl::start() {
    osso_box->object().hide();
    hideRows();
}

// The rows of an earlier show are hidden before the new routine starts, and the list is in place
// by then because doAction reads it from the member.
void GetResControl::setDate(RewardList data) {
    openPanel();
    datas = std::move(data);
    hideRows();
    startRoutine(doAction());
}

void GetResControl::getBoxRewards(RewardList resData) {
    openPanel();
    eff_boxOpen->hide();
    // Kept aside until the box is open. While it is not empty, an earlier show's doAction holds
    // back its fade.
    tempData = std::move(resData);
    osso_box->object().setOpacity(1);
    osso_box->object().show();
    // Added before the animation starts, so that its "open" event finds a listener.
    osso_box->event.add(this, &GetResControl::boxStateEvent);
    osso_box->play("open", false);
    osso_box->queue("idle_open", true);
}

void GetResControl::boxStateEvent(const std::string& name) {
    if (name != "open")
        return;
    // Removed after one use, since getBoxRewards adds the listener again for each box.
    osso_box->event.remove(this, &GetResControl::boxStateEvent);
    MusicControl::playSound(SoundName::ui_getreward);
    eff_boxOpen->show();
    // The exchange hands the list over and leaves tempData empty, which lets doAction reach its
    // fade.
    setDate(std::exchange(tempData, {}));
}

void GetResControl::openPanel() {
    // Left to run, the last show's fade would close the panel on this one.
    if (fade.running())
        fade.complete();
    // The last fade left these at zero opacity, so they are restored before the panel is shown.
    // The box gets its own opacity back in getBoxRewards.
    cg->setColor(backdropColor);
    purse->setOpacity(1);
    p_getres->show();
}

void GetResControl::fadeOut() {
    // Two overlapping shows can both arrive here, and one fade must not run beside another on the
    // same objects.
    fade.kill();
    fade = Tween::sequence(*this)
               .append(Tween::fade(*cg, 0, fadeSeconds))
               .join(Tween::fade(osso_box->object(), 0, fadeSeconds))
               .join(Tween::fade(*purse, 0, fadeSeconds))
               .onComplete(this, [this] { closePanel(); });
}

void GetResControl::closePanel() {
    p_getres->hide();
    osso_box->object().hide();
    eff_boxOpen->hide();
}

void GetResControl::hideRows() {
    for (const auto& item : i_item)
        item->hide();
}

bool GetResControl::isAnyRowShown() const {
    return std::ranges::any_of(i_item, [](const auto& item) { return item->active(); });
}

Routine GetResControl::doAction() {
    co_await endOfFrame();
    // By index, because another show may replace the list meanwhile.
    for (std::size_t i = 0; i < datas.size(); ++i) { // NOLINT(modernize-loop-convert)
        // A copy, because a new show may replace the list during the waits below and a reference
        // would then point to a row that is gone.
        const Reward row = datas[i];
        i_item.at(slot(row.kind))->show();
        // Clears the amount of the last show, which would otherwise be visible until the count
        // starts.
        t_item.at(slot(row.kind))->setText("");
        MusicControl::playSound(SoundName::ui_getreward);
        co_await seconds(countDelay);
        countUp(row);
        co_await seconds(rowGap);
    }
    co_await seconds(refreshDelay);
    InterfaceHub::updateUI();
    co_await seconds(hideDelay);
    hideRows();
    // Waits until no row is visible and no box is waiting to open. A newer show keeps its rows up,
    // so this one does not fade the panel from under it.
    do
        co_await seconds(pollSeconds);
    while (isAnyRowShown() || !tempData.empty());
    fadeOut();
}

void GetResControl::countUp(Reward row) {
    MyTools::GlideTextNumber_StrLeft(*t_item.at(slot(row.kind)), 0, row.amount, countSeconds, "x ", Ease::outExpo)
        .onComplete(this, [this, row] { startRoutine(doCreateItemEff(row.kind, row.icons)); });
}

Routine GetResControl::doCreateItemEff(RewardKind id, int num) {
    co_await seconds(burstDelay);
    const Vec2 end = tr_item.at(slot(id))->worldPosition();
    // A reward with 200 icons sends 60, one with 5 sends 5, and zero or less sends none.
    for (int i = 0; i < std::min(num, maxIconsPerRow); ++i) {
        const Vec2 start = i_item.at(slot(id))->worldPosition();
        const Handle<Object> icon = createIcon(id, start);
        co_await seconds(iconGap);
        startRoutine(move(icon, start, end));
    }
}

void GetResControl::createRes(RewardKind id, Vec2 startPostion, int num) {
    createRes(id, startPostion, tr_item.at(slot(id))->worldPosition(), num);
}

void GetResControl::createRes(RewardKind id, Vec2 startPostion, Vec2 endPosition, int num) {
    startRoutine(createEff(id, startPostion, num, endPosition));
}

// Unlike a row's burst, this creates as many icons as asked for, with no limit. The interface is
// refreshed 0.6 seconds after the last one sets off.
Routine GetResControl::createEff(RewardKind id, Vec2 startPostion, int num, Vec2 endPosition) {
    for (int i = 0; i < num; ++i) {
        const Handle<Object> icon = createIcon(id, startPostion);
        co_await seconds(iconGap);
        startRoutine(move(icon, startPostion, endPosition));
    }
    co_await seconds(landingSeconds);
    InterfaceHub::updateUI();
}

Object& GetResControl::createIcon(RewardKind id, Vec2 position) {
    // Beside the panel, so that it flies on when the panel has gone.
    Object& icon = eff_.at(slot(id)).create(*p_getres->parent());
    icon.setScale(Random::range(smallestIcon, largestIcon));
    icon.setWorldPosition(position);
    return icon;
}

Routine GetResControl::move(Handle<Object> icon, Vec2 start, Vec2 end) {
    // Drawn anew for each icon, so that icons with the same start and end spread out on the way.
    const Vec2 outwards{Random::range(swing.min.x, swing.max.x), Random::range(swing.min.y, swing.max.y)};
    const Bezier curve{start, outwards * worldUnit, {}, end};
    // Frames 0 to 50 give 51 positions: frame 25 is at 0.5 and frame 50 exactly at the end. The
    // handle is tested on each pass because the icon may be destroyed during the wait.
    for (int frame = 0; frame <= flightFrames && icon; ++frame) {
        icon->setWorldPosition(curve.GetPointAtTime(static_cast<float>(frame) / flightFrames));
        co_await endOfFrame();
    }
    MusicControl::playSound(SoundName::ui_gold_add);
    // Tested again, since the loop also ends when the icon has gone. The landing sound plays in
    // both cases.
    if (icon)
        icon->destroy();
}

} // namespace game
