#pragma once

#include "game/prelude.h"

namespace game {

enum class MarketPage;

/// The resource bar: the player's level, experience, gold and gems, which count to their new values.
class ResourceUiControl : public Component {
public:
    /// The bar shown last, which is the one on top; none while no bar is shown.
    static const ResourceUiControl* onScreen();

    void describe(Schema& schema) override;

    /// The gold and gems as the bar shows them, which may lag behind the purse: they count on when the screen redraws.
    const std::string& goldText() const { return t_gold->text(); }
    const std::string& gemsText() const { return t_gem->text(); }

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

    static inline std::vector<Handle<ResourceUiControl>> shownBars;
};

} // namespace game
