// Labels on the market's canvas that keep themselves up to date.

#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/countdown_text.h"
#include "game/foundation/ui/interface_hub.h"

namespace game {
namespace {

/// The player's gold and gems, which the dimmed resource bar no longer shows well.
class MarketPurse : public Component {
public:
    void describe(Schema& schema) override {
        schema.field("t_gold", t_gold);
        schema.field("t_gem", t_gem);
    }

private:
    void wake() override { InterfaceHub::updateHUD.add(this, &MarketPurse::updateUI); }
    void onShow() override { updateUI(); }
    void updateUI() {
        t_gold->setNumber(GameBean::playerGolds);
        t_gem->setNumber(GameBean::playerGems);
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
            end = pack->choice({"newbie", "sale"}) == 0 ? &GameBean::xinshouLibaoTime : &GameBean::tehuiLibaoTime;
    }

private:
    void onShow() override { update(); }
    void update() override { t_time->setText(hoursMinutesSeconds(*end - DateTime::now())); }

    Handle<Label> t_time;
    const DateTime* end = nullptr;
};

const Registered<MarketPurse> registeredPurse{"MarketPurse"};
const Registered<PackCountdown> registeredCountdown{"PackCountdown"};

} // namespace
} // namespace game
