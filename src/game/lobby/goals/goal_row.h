#pragma once

#include "game/prelude.h"

#include <array>

namespace game {

struct GoalData;
struct TaskBean;

/// A row that shows a restaurant task or an achievement, and pays its reward when the player claims it.
class GoalRow : public Component {
public:
    void describe(Schema& schema) override;

    /// Draws the row from the task store, and moves it to the top if it can be claimed or to the end if it was.
    virtual void updateUI();

protected:
    void setGoal(const GoalData& goal, TaskBean& progress);
    /// The goal has been marked as claimed and paid; the task store has yet to be saved.
    virtual void claimed() = 0;

    const GoalData* data = nullptr;
    TaskBean* bean = nullptr;
    Handle<Object> b_get;

private:
    /// The colours of the texts; "jiangli" is the reward's caption.
    struct Palette {
        void describe(Schema& schema, const std::string& number);

        Color nameColor;
        Color nameColor_outline;
        Color inforColor;
        Color jiangliColor;
        Color resColor_outline;
    };

    void setState();
    void sort();
    void getAwards();

    Handle<Image> i_back;
    Handle<Label> t_missionName;
    Handle<Label> t_missionInfor;
    Handle<Label> t_awards;
    Handle<Label> t_goldValue;
    Handle<Label> t_expValue;
    /// Its first two children are the icons of gold and of experience.
    Handle<Object> g_awards;
    Handle<Object> i_done;
    // The usual look, and that of a row which can be claimed.
    std::array<Sprite, 2> s_back{};
    std::array<Palette, 2> palettes;
};

} // namespace game
