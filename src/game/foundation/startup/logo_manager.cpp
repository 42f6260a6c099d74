#include "game/prelude.h"

namespace game {
namespace {

/// Shows the logo in the language that the player last used or, on the first start, in the device's.
class LogoManager : public Component {
public:
    void describe(Schema& schema) override {
        schema.field("spx_logo_cn", spx_logo_cn);
        schema.field("spx_logo_en", spx_logo_en);
    }

private:
    // Waking ahead of the player state, it still sees whether the game has started before.
    void wake() override { isChinese_ = Prefs::getInt("isFristInGame") != 0 ? savedChinese() : deviceChinese(); }
    void start() override { object().require<Image>().setSprite(isChinese_ ? spx_logo_cn : spx_logo_en); }

    static bool savedChinese() { return Prefs::getInt("gameLanguage") == 0; }

    /// The Chinese logo is in simplified characters, which these regions do not use.
    static bool deviceChinese() {
        const std::string locale = App::locale();
        const auto names = [&](std::string_view part) { return locale.find(part) != std::string::npos; };
        return locale.starts_with("zh") && std::ranges::none_of(std::array{"TW", "HK", "MO", "Hant"}, names);
    }

    Sprite spx_logo_cn = nullptr;
    Sprite spx_logo_en = nullptr;
    bool isChinese_ = true;
};

const Registered<LogoManager> registered{"LogoManager"};

} // namespace
} // namespace game
