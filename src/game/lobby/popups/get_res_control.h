#pragma once

#include "game/foundation/ui/reward.h"
#include "game/foundation/ui/reward_display.h"
#include "game/prelude.h"

#include <array>

namespace game {

/// The reward display: counts up what the player has received and flies icons to the resource bar.
///
/// It only shows. Granting and saving the rewards is the caller's business.
class GetResControl : public RewardDisplay {
public:
    static inline Handle<GetResControl> instance;

    void describe(Schema& schema) override;

    /// Shows the rewards over the dimmed screen.
    void setDate(RewardList data) override;
    /// The same, out of a chest that opens first.
    void getBoxRewards(RewardList resData);
    /// Flies icons from a world point to their place on the resource bar, without the panel.
    void createRes(RewardKind id, Vec2 startPostion, int num);
    void createRes(RewardKind id, Vec2 startPostion, Vec2 endPosition, int num) override;

    bool isShowing() const { return p_getres->shown(); }

private:
    template <class T>
    using PerKind = std::array<T, rewardKindCount>;

    void wake() override {
        instance = this;
        RewardDisplay::instance = this;
    }
    void start() override;

    void openPanel();
    void closePanel();
    void fadeOut();
    void hideRows();
    bool isAnyRowShown() const;
    void countUp(Reward row);
    void boxStateEvent(const std::string& name);
    Object& createIcon(RewardKind id, Vec2 position);

    Routine doAction();
    Routine doCreateItemEff(RewardKind id, int num);
    Routine createEff(RewardKind id, Vec2 startPostion, int num, Vec2 endPosition);
    static Routine move(Handle<Object> icon, Vec2 start, Vec2 end);

    Handle<Object> p_getres;
    PerKind<Handle<Object>> i_item;
    PerKind<Handle<Label>> t_item;
    /// Where the flying icons land.
    PerKind<Handle<Object>> tr_item;
    /// The flying icons.
    PerKind<Template> eff_;
    /// The backdrop.
    Handle<Image> cg;
    /// The player's gold and gems over the backdrop, where the icons land.
    Handle<Object> purse;
    Handle<Animator> osso_box;
    Handle<Object> eff_boxOpen;

    RewardList datas;
    /// Waits for the chest to open.
    RewardList tempData;
    Tween fade;
};

} // namespace game
