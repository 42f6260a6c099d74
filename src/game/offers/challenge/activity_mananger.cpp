#include "game/offers/challenge/activity_mananger.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/player/calendar.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/player/saved_group.h"
#include "game/foundation/startup/framework_init.h"

namespace game {
namespace {

constexpr int dayCount = 6;

DateTime startday() {
    return DateTime::of(2019, 6, 4);
}

SavedGroup progressGroup() {
    return SavedGroup()
        .number("progress_index_dwj", ActivityMananger::progress_index, {0, dayCount - 1})
        .number("progress_chapter_dwj", ActivityMananger::progress_chapter, {0, dayCount - 1})
        .number("progress_level_dwj", ActivityMananger::progress_level, {0, ActivityMananger::levelsPerDay});
}

} // namespace

void ActivityMananger::setActivityDate() {
    const int day = daysBetween(startday(), FrameworkInit::nowTime);
    if (day < 0 || day >= dayCount) {
        isOpenActivity = EventState::closed;
    } else if (day != progress_index) {
        progress_index = day;
        progress_chapter = day % static_cast<int>(GameBean::shopBeans.size());
        progress_level = 0;
        saveActivityData();
    }
}

void ActivityMananger::saveActivityData() {
    progressGroup().write();
}

void ActivityMananger::showActivity() {
    MusicControl::playSound(SoundName::ui_click);
    p_activity->show();
}

} // namespace game
