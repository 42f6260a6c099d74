// Labels on the market's canvas that keep themselves up to date.

#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/lobby/bar/resource_ui_control.h"

namespace game {
namespace {

/// The player's gold and gems over the dimmed resource bar, as the bar shows them: what a reward brings counts on
/// with the bar when the screen redraws, and not as the reward opens.
class MarketPurse : public Component {
public:
    void describe(Schema& schema) override {
        schema.field("t_gold", t_gold);
        schema.field("t_gem", t_gem);
    }

private:
    void wake() override { InterfaceHub::updateHUD.add(this, &MarketPurse::updateUI); }
    void onShow() override { updateUI(); }
    void update() override { followBar(); }
    void updateUI() {
        if (followBar())
            return;
        t_gold->setNumber(GameBean::playerGolds);
        t_gem->setNumber(GameBean::playerGems);
    }
    /// Says whether there is a bar to follow.
    bool followBar() {
        const ResourceUiControl* bar = ResourceUiControl::onScreen();
        if (!bar)
            return false;
        t_gold->setText(bar->goldText());
        t_gem->setText(bar->gemsText());
        return true;
    }

    Handle<Label> t_gold;
    Handle<Label> t_gem;
};

/// The time that is left for the newbie pack or the sale.
class PackCountdown : public Component {
public:
    void describe(Schema& schema) override {
        schema.field("t_time", t_time);
        if (const auto pack = schema.take("pack", true))
            timer = pack->choice({"newbie", "sale"}) == 0 ? &GameBean::newbiePackTimer : &GameBean::saleTimer;
    }

private:
    void onShow() override { update(); }
    void update() override { t_time->setText(hoursMinutesSeconds(timer().left())); }

    Handle<Label> t_time;
    SavedTimer (*timer)() = nullptr;
};

const Registered<MarketPurse> registeredPurse{"MarketPurse"};
const Registered<PackCountdown> registeredCountdown{"PackCountdown"};

} // namespace
} // namespace game
