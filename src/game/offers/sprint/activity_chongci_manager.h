#pragma once

#include "game/foundation/player/event_state.h"
#include "game/level/context/sprint_progress.h"
#include "game/offers/sprint/chong_ci_data.h"
#include "game/prelude.h"

#include <array>
#include <vector>

namespace game {

class GiftBox;
class RewardTip;

/// The sprint ("chongci") event: one goal a day, with three reward boxes along the way.
class ActivityChongciManager : public Component, public SprintProgress {
public:
    static constexpr int dayCount = 6;
    template <class T>
    using PerBox = std::array<T, ChongCiData::boxCount>;

    static inline Handle<ActivityChongciManager> instance;
    static inline EventState isOpenChongci = EventState::closed;
    /// The goals, by day.
    static inline std::vector<ChongCiData> chongciData;
    /// The day of the event, from 0.
    static inline int progress_chongci = 0;
    /// Today's progress.
    static inline int progress_num = 0;
    /// Which of today's boxes have been opened.
    static inline PerBox<bool> chongciAwardeState{};
    /// The time left in the event.
    static inline TimeSpan activityEndTime;
    /// Raised once a second while the event is open.
    static inline Event<> updateChongciTime;

    /// Adds to today's progress if the event is open and today's goal is of this type.
    static void updateChongciProgress(SprintGoal type, int value);

    void describe(Schema& schema) override;

    void showChongci();
    void closeChongci();

private:
    void wake() override;
    void start() override;

    static const ChongCiData& todaysGoal() { return chongciData.at(progress_chongci); }
    static void readBean();
    /// Closes the event outside its dates, and starts afresh on a new day.
    static void setChongciDate();
    /// Reaches the disk with the next flush.
    static void saveChongci();
    void loadData() const;
    Routine cutActivityTime();
    void endDay();

    // The panel.
    static bool isReached(int box) { return progress_num >= todaysGoal().targetNum.at(box); }
    void showProgress();
    void showBox(int box);
    void onClick_box(int index);
    void getAwarde(int index);
    void showAwardeTips(int index);
    Routine cutCloseEff(int index);
    void closeEffDakai();
    /// Leads to the player's latest restaurant.
    void openLevel();

    /// The name of the goal table.
    std::string ta_chongci;
    Handle<Object> p_chongci;
    Handle<Image> i_icon;
    std::array<Sprite, dayCount> spx_icon{};
    Handle<Label> t_infor;
    Handle<Label> t_time;
    Handle<Label> t_progress_num;
    Handle<Slider> s_progress;
    PerBox<Handle<Label>> t_boxNum;
    PerBox<Handle<GiftBox>> osso_box;
    /// The effects of a box that opens ("dakai").
    PerBox<Handle<Object>> eff_dakai;
    Handle<RewardTip> view_awarde;
    /// The tip's amounts, by kind of reward. The parent of one that the box lacks is hidden.
    std::vector<Handle<Label>> t_awarde;
};

} // namespace game
