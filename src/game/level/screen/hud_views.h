#pragma once

// The parts of the level screen, as its scene sets them.

#include "game/prelude.h"

#include <array>

namespace game {

class ChallengePath;

/// The strip along the top: experience, clock, takings with their stars, and the customers to come.
struct LevelBar {
    void describe(Schema& schema);

    Handle<Label> t_exp_xp;
    Handle<Label> t_lv;
    Handle<Image> i_expLine;
    Handle<Object> eff_levelup;
    Handle<Object> pos_exp;

    Handle<Label> t_cutTime;
    Handle<Image> i_timeProgress;
    Handle<Object> eff_time;
    Handle<Object> i_alert;
    Handle<Object> mask_alert;

    Handle<Label> t_golds;
    Handle<Image> i_progress;
    std::array<Handle<Object>, 3> i_stars;
    std::array<Handle<Object>, 3> eff_stars;

    Handle<Label> t_lastPeopleNum;
    Handle<Image> i_guestProgress;

    /// One icon for each booster.
    std::array<Handle<Object>, 3> itemEffList;
};

/// The sign that comes down with the level's target ("tagert").
struct TargetBanner {
    void describe(Schema& schema);

    /// Dims the screen.
    Handle<Image> p_tagert;
    Handle<Object> i_tagertBack;
    Handle<Label> t_tagertValue;
    Handle<Label> t_targetTips;
    /// The height at which the sign rests, above the screen.
    float pos_tagertBackY = 550;
};

/// The pause panel and what opens from it.
struct PausePanel {
    void describe(Schema& schema);

    Handle<Object> p_pause;
    Handle<Object> p_setting;
    Handle<Button> b_retry;
    /// Where a native advert goes, and the part of the panel that makes room for it.
    Handle<Object> ads_targetPos;
    Handle<Object> ads_pausePosition;
    Handle<Object> view_debug;
};

/// The offer of more time or more customers.
struct RelivePanel {
    void describe(Schema& schema);

    Handle<Object> p_showVideo;
    Handle<Label> t_videoInfor;
    Handle<Image> i_propIcon;
    std::array<Sprite, 2> spx_propIconList{};
};

/// The result of an ordinary level. An "osso" is an animated figure.
struct EndPanel {
    void describe(Schema& schema);

    Handle<Object> p_end;
    Handle<Object> view_endButton;
    Handle<Object> b_share;
    Handle<Object> b_getFreeGems;
    Handle<Object> view_win;
    Handle<Object> view_fail;
    Handle<Animator> osso_star;
    /// The two trumpets ("laba").
    Handle<Animator> osso_laba_left;
    Handle<Animator> osso_laba_right;
    /// The streamers ("piaodai").
    Handle<Particles> eff_piaodai;

    Handle<Label> t_complete;
    Handle<Image> i_end_title;
    Sprite spx_end_title_complete = nullptr;
    Sprite spx_end_title_fail = nullptr;

    /// Earnings ("shouyi") and tips ("xiaofei").
    Handle<Label> t_shouyi;
    Handle<Label> t_xiaofei;
    Handle<Label> t_exp;
    Handle<Label> t_guestes;
    Handle<Label> t_allEarnings;
};

/// The result of a challenge level, which also asks whether to give the challenge up.
struct ChallengePanel {
    void describe(Schema& schema);

    Handle<Object> p_activityEnd;
    Handle<Animator> osso_activityEnd;
    Handle<ChallengePath> challengePath;
    Handle<Object> i_quitTips;
    Handle<Object> i_endLoseTips;
    /// Part of the lose tips: the price of a retry, and that leaving goes back to the first level.
    Handle<Object> i_retryBack;
    Handle<Object> b_close;
    Handle<Object> b_retryActivity;
    Handle<Object> b_continueActivity;
    Handle<Object> b_quitActivity;
    Handle<Object> b_closeQuit;
};

} // namespace game
