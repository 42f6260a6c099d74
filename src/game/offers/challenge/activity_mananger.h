#pragma once

#include "engine/core/event.h"
#include "engine/objects/component.h"
#include "engine/services/date_time.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/ui/reward.h"
#include "game/lobby/holiday/challenge_entry.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
}

namespace game {

class ChallengePath;

/// What has become of one day's reward ("awarde").
enum class AwardState { playing, claimable, claimed };

/// The holiday challenge event ("activity manager"): each day, five prepared levels in one restaurant.
class ActivityMananger : public ChallengeEntry, public ChallengeState {
public:
    static inline engine::Handle<ActivityMananger> instance;

    /// By day.
    static inline std::array<AwardState, dayCount> awardeState{};
    // The statistics have been told of a claimed reward, and of a played level.
    static inline bool isGetAwarde = false;
    static inline bool isJoinGame = false;
    /// The player gave the day's path up, and has not gone on from a won level since.
    static inline bool gameHudState = false;
    /// When the last level was started, by the device's clock.
    static inline engine::DateTime challenge_time;

    static AwardState getAwardeState() { return awardeState.at(progress_index); }
    static void setAwardeState(AwardState state) { awardeState.at(progress_index) = state; }
    /// Makes the day's reward claimable if it has been earned and not yet claimed.
    static void unlockAwarde();
    /// Closes the event outside its dates, and starts the path afresh on a new day.
    static void setActivityDate();
    /// Reaches the disk with the next flush.
    static void saveActivityData();

    void describe(engine::Schema& schema) override;

    void showActivity() override;
    void beginDayAfterLevel() override { setActivityDate(); }
    /// Opens the panel from which the next level starts, and enters the challenge mode.
    void showActivityLevelInfor();
    /// Closes whichever of the two panels is open, as their close buttons do, which also leaves the challenge mode.
    void closePanels();

private:
    void start() override;

    // The tables, the save and the calendar: activity_mananger.cpp
    static void loadAwardeData();
    /// Throws a TableError when a level lacks its guests or its prepared restaurant.
    static void loadActivityData();
    static void initProgress();
    engine::Routine cutActivityTime();
    void endDay();

    // activity_mananger_panels.cpp
    void init();
    void showTimeLeft();
    void showAwardeState();
    void closeActivity();
    void closeActivityLevelInfor(bool isButton);
    void dismissLevelInfor() { closeActivityLevelInfor(true); }
    void startGame();
    void debugStartGame();
    void getAwarde();

    /// By restaurant.
    static inline std::vector<RewardList> dayRewards;

    engine::Handle<engine::Object> p_activity;
    engine::Handle<engine::Label> t_shopName;
    engine::Handle<engine::Label> t_time;
    engine::Handle<ChallengePath> path;
    engine::Handle<engine::Object> trans_pointShop;
    /// The previews' files. They are loaded on demand, or their pictures would stay in memory through every level.
    std::vector<std::string> pb_shopList;
    engine::Handle<engine::Object> b_start;
    engine::Handle<engine::Object> b_getAwarde;
    engine::Handle<engine::Object> view_claimed;

    engine::Handle<engine::Object> p_activityLevelInfor;
    engine::Handle<engine::Label> t_levelName;
    engine::Handle<engine::Label> t_targetValue;
    engine::Handle<engine::Label> t_targetTips;

    engine::Handle<engine::Object> b_start_debug;
    int debug_chapter = 0;
    int debug_level = 0;
};

} // namespace game
