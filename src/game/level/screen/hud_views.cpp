/*
 * Ties the members of the level screen's parts to the names under which the scene sets them. Each
 * describe hands the schema a name and the member it fills, and GameHUD passes its own schema on
 * to the parts, as in describePause and describeRelive. The strings are therefore a contract with
 * the scene: renaming a member is harmless, but changing its string breaks the link. Handles,
 * arrays and sprites go through the same call.
 */
#include "game/level/screen/hud_views.h"

namespace game {

void LevelBar::describe(Schema& schema) {
    schema.field("t_exp_xp", t_exp_xp);
    schema.field("t_lv", t_lv);
    schema.field("i_expLine", i_expLine);
    schema.field("eff_levelup", eff_levelup);
    schema.field("pos_exp", pos_exp);
    schema.field("t_cutTime", t_cutTime);
    schema.field("i_timeProgress", i_timeProgress);
    schema.field("eff_time", eff_time);
    schema.field("i_alert", i_alert);
    schema.field("mask_alert", mask_alert);
    schema.field("t_golds", t_golds);
    schema.field("i_progress", i_progress);
    // The order within both star arrays counts: showStars lights entries from the front, and
    // setStar picks the burst at starEndNum - 1, so entry 0 of each must belong to the first star.
    schema.field("i_stars", i_stars);
    schema.field("eff_stars", eff_stars);
    schema.field("t_lastPeopleNum", t_lastPeopleNum);
    schema.field("i_guestProgress", i_guestProgress);
    schema.field("itemEffList", itemEffList);
}

void TargetBanner::describe(Schema& schema) {
    schema.field("p_tagert", p_tagert);
    schema.field("i_tagertBack", i_tagertBack);
    schema.field("t_tagertValue", t_tagertValue);
    schema.field("t_targetTips", t_targetTips);
    // An option rather than a field: the member has a default, 550, for a scene that does not set
    // it.
    schema.option("pos_tagertBackY", pos_tagertBackY);
}

void PausePanel::describe(Schema& schema) {
    schema.field("p_pause", p_pause);
    schema.field("p_setting", p_setting);
    schema.field("b_retry", b_retry);
    schema.field("ads_targetPos", ads_targetPos);
    schema.field("ads_pausePosition", ads_pausePosition);
    schema.field("view_debug", view_debug);
}

void RelivePanel::describe(Schema& schema) {
    schema.field("p_showVideo", p_showVideo);
    schema.field("t_videoInfor", t_videoInfor);
    schema.field("i_propIcon", i_propIcon);
    // The sprites must stand in the order of the Relive values, since showADVideo uses that value
    // as the index for both icon and text.
    schema.field("spx_propIconList", spx_propIconList);
}

void EndPanel::describe(Schema& schema) {
    schema.field("p_end", p_end);
    schema.field("view_endButton", view_endButton);
    schema.field("b_share", b_share);
    schema.field("b_getFreeGems", b_getFreeGems);
    schema.field("view_win", view_win);
    schema.field("view_fail", view_fail);
    schema.field("osso_star", osso_star);
    schema.field("osso_laba_left", osso_laba_left);
    schema.field("osso_laba_right", osso_laba_right);
    schema.field("eff_piaodai", eff_piaodai);
    schema.field("t_complete", t_complete);
    schema.field("i_end_title", i_end_title);
    schema.field("spx_end_title_complete", spx_end_title_complete);
    schema.field("spx_end_title_fail", spx_end_title_fail);
    schema.field("t_shouyi", t_shouyi);
    schema.field("t_xiaofei", t_xiaofei);
    schema.field("t_exp", t_exp);
    schema.field("t_guestes", t_guestes);
    schema.field("t_allEarnings", t_allEarnings);
}

} // namespace game
