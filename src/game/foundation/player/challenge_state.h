#pragma once

#include "engine/core/event.h"
#include "engine/services/date_time.h"
#include "game/foundation/data/level_data.h"
#include "game/foundation/player/event_state.h"
#include "game/foundation/player/shop_bean.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What has become of one day's reward ("awarde").
enum class AwardState { playing, claimable, claimed };

/// What the whole game reads of the holiday challenge: whether the event is open, whether one of its levels is being
/// played and which, that level's row and its prepared restaurant, and the event's clocks. The challenge event
/// (`ActivityMananger`) derives from it and keeps it up to date.
class ChallengeState {
public:
    static constexpr int dayCount = 6;
    static constexpr int levelsPerDay = 5;

    static constexpr std::string_view prefs_isBuyLibao = "isBuyLibao_dwj";
    static constexpr std::string_view prefs_isInitLibao = "isInitLibao_dwj";

    /// What each challenge rule asks for, by its number, in the event's own words in both languages.
    static constexpr std::array<std::string_view, 4> str_targetTipe = {
        "并且在本关中\n满足所有客人所有需求",
        "并且在本关中\n没有客人愤怒离场",
        "并且在本关中\n不煮糊任意一个食物",
        "并且在营业时间为0时\n接待完所有客人",
    };

    static inline EventState isOpenActivity = EventState::closed;
    /// A challenge level is being prepared or played.
    static inline bool isPlayActivityMode = false;
    /// The day of the event, from 0.
    static inline int progress_index = 0;
    /// The restaurant of the day.
    static inline int progress_chapter = 0;
    /// The level reached today; `levelsPerDay` once all are won.
    static inline int progress_level = 0;
    static inline LevelData levelData;
    /// One prepared restaurant for each row of `levelData`.
    static inline std::vector<ShopBean> activity_shopBean;
    // Time left in the day, in the event and for the holiday packs, and time until those packs begin.
    static inline engine::TimeSpan activityTime;
    static inline engine::TimeSpan activityEndTime;
    static inline engine::TimeSpan activityLibaoEndTime;
    static inline engine::TimeSpan activityLibaoBeginTime;
    /// Raised once a second while the event is open.
    static inline engine::Event<> updateActivityTime;

    /// By day.
    static inline std::array<AwardState, dayCount> awardeState{};
    // The statistics have been told of a claimed reward, and of a played level.
    static inline bool isGetAwarde = false;
    static inline bool isJoinGame = false;
    /// The player gave the day's path up, and has not gone on from a won level since.
    static inline bool gameHudState = false;
    /// When the last level was started, by the device's clock.
    static inline engine::DateTime challenge_time;

    /// The current day's time has run out.
    static inline bool isEndThisChapter = false;
    /// The lobby opens the challenge panel when it next loads.
    static inline bool isAutoShowActivityPanel = false;
    /// The holiday pack's panel may open by itself once.
    static inline bool isAutoShowActivityLibaoPanel = false;

    /// The level of the day that is being played; the day's last once all are won.
    static int currentLevel() { return std::min(progress_level, levelsPerDay - 1); }
    /// The row of `levelData` and `activity_shopBean` that is being played.
    static int currentRow() { return progress_chapter * levelsPerDay + currentLevel(); }
    static bool isPathWon() { return progress_level >= levelsPerDay; }
    /// A rule's two lines.
    static std::string ruleText(int rule);

    static AwardState getAwardeState() { return awardeState.at(progress_index); }
    static void setAwardeState(AwardState state) { awardeState.at(progress_index) = state; }
    /// Makes the day's reward claimable if it has been earned and not yet claimed.
    static void unlockAwarde();
    /// Reads the path's progress and the days' rewards from the save, mending what is damaged.
    static void readActivityData();
    /// Reaches the disk with the next flush.
    static void saveActivityData();
};

} // namespace game
