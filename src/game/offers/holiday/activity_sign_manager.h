#pragma once

#include "game/foundation/player/holiday_sign_state.h"
#include "game/prelude.h"

#include <array>

namespace game {

class RewardTip;

/// The holiday sign-in: eight gem claims, at most one a day, with no streak to keep.
class ActivitySignManager : public Component, public HolidaySignState {
public:
    /// Unlike `isSignToDay`, this is right before the panel has first opened too.
    static bool hasClaimedToday();

    void describe(Schema& schema) override;

private:
    void wake() override;

    static bool canClaim();
    void updateState();
    void drawCell(int cell);
    /// What a cell floats on.
    Object& padOf(int cell) const;
    void getAwarde();
    void showClaimEffect(int cell);
    void OnClick_box(int index);
    void updateTime();

    /// In the order of the claims: a dumpling's image, or a `GiftBox`.
    std::array<Handle<Object>, claimCount> img_backList;
    Sprite spx_get = nullptr;
    Sprite spx_notGet = nullptr;
    Handle<Object> b_get;
    Handle<Object> m_Close;
    /// Shines on the dumpling that waits for its sign-in ("dai qiandao").
    Handle<Object> eff_daiqiandao;
    Template eff_box_2;
    Template eff_getNormal;
    Handle<Object> trans_arrow;
    Handle<Label> t_time;
    Handle<RewardTip> view_awarde;
    Handle<Label> t_awarde;
};

} // namespace game
