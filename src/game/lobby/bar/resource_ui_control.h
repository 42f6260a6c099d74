#pragma once

#include "game/prelude.h"

namespace game {

enum class MarketPage;

/// The resource bar: the player's level, experience, gold and gems, which count to their new values.
class ResourceUiControl : public Component {
public:
    void describe(Schema& schema) override;

private:
    void onShow() override;
    void onHide() override;

    void init();
    void updateHUD();
    void stopCounting();
    void updateLevelUp_Eff();
    Routine closeLevelUpEff();
    void onClick_showMarket(MarketPage page);

    Handle<Label> t_gold;
    Handle<Label> t_gem;
    Handle<Label> t_exp;
    Handle<Label> t_lv;
    Handle<Image> i_expLine;
    Handle<Object> eff_levelup;
    std::vector<Tween> counts;
};

} // namespace game
