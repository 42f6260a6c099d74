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

/// The holiday challenge event ("activity manager"): each day, five prepared levels in one restaurant.
class ActivityMananger : public ChallengeEntry, public ChallengeState {
public:
    static inline engine::Handle<ActivityMananger> instance;

    /// Closes the event outside its dates, and starts the path afresh on a new day.
    static void setActivityDate();

    void describe(engine::Schema& schema) override;

    /// Opens the challenge panel.
    void showActivity() override;
    void beginDayAfterLevel() override { setActivityDate(); }
    /// Opens the panel from which the next level starts, and enters the challenge mode.
    void showActivityLevelInfor() override;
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
