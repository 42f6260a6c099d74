#pragma once

#include "game/foundation/ui/reward.h"
#include "game/prelude.h"

#include <array>
#include <span>

namespace game {

class WheelOddsCard;

/// The lucky wheel ("Awheel"): a spin for gold or for a video wins one of ten prizes, times the stake.
class AwheelControl : public Component {
public:
    void describe(Schema& schema) override;

private:
    static constexpr std::size_t slotCount = 10;
    static constexpr std::array stakes{1, 5, 10};
    /// Gold for a spin at stake 1.
    static constexpr int spinPrice = 400;
    template <class T>
    using PerSlot = std::array<Handle<T>, slotCount>;

    void start() override;

    int price() const { return spinPrice * rateValue; }
    std::span<const int> odds() const;
    Reward prizeOf(std::size_t slot) const;

    void setData();
    void showSlot(std::size_t slot);
    void selectRate(int index);
    void showRules();
    void closeRules();
    void close();

    void spinForGold() { spin(true); }
    /// `isMinus` is false for the free spin.
    void spin(bool isMinus);
    Routine turnTo(std::size_t slot);
    /// Flicks the pointer if a peg has passed it.
    void turnWheel(float angle);
    void pay(const Reward& prize);
    void resetWheel();

    void setUpVideo();
    void click_playVideo();
    void CallBackfinishVideo();
    Routine countDown();

    float rotateDuration = 5;
    /// Whole turns added to every spin.
    int extraSpins = 5;
    Curve curve;
    /// The row of the odds table ("rate index"), whatever the stake.
    int rateIdnex = 0;

    Handle<Object> trans_wheel;
    Handle<Animator> anim_light;
    Handle<Animator> anim_pointer;
    Sound sfx_peg = nullptr;
    Handle<Particles> eff_stop;
    /// The slots, anticlockwise from the pointer. Each has a child "i_icon".
    PerSlot<Object> mSlot;
    PerSlot<Label> t_valuesList;
    /// The icons by reward kind: gold, gems and the three boosters.
    std::array<Sprite, 5> mItem{};

    Handle<Label> t_rollPrice;
    /// Quotes the price at the opening stake in place of its "~".
    Handle<Label> m_price;
    std::array<Handle<Image>, stakes.size()> b_rate;
    /// A stake button that is not chosen, and one that is.
    std::array<Sprite, 2> spx_buttonState{};
    Handle<Object> b_close;

    Handle<Object> v_video;
    Handle<Image> i_playVideo;
    Handle<Label> t_countDownTime;
    /// The hint that a video spin is to be had.
    Handle<Object> t_playVideoInfor;

    /// The rules panel.
    Handle<Object> trans_AwheelTipsPanel;
    PerSlot<WheelOddsCard> oddsCards;

    /// The stake.
    int rateValue = 1;
    /// The first entry of the stake's slot table.
    std::size_t offset = 0;
    /// A spin is running.
    bool isStart = false;
    Tween turnBack;
};

} // namespace game
