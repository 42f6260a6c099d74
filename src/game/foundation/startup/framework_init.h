#pragma once

#include "engine/objects/component.h"
#include "engine/services/date_time.h"
#include "engine/services/resources.h"
#include "game/foundation/startup/build_switches.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Image;
}

namespace game {

/// The one object that lives through the whole run: it starts the game and keeps its clock.
class FrameworkInit : public engine::Component, public BuildSwitches {
public:
    static constexpr std::string_view JAVA_CLASS = "kv.common.KVActivity";

    static inline engine::Handle<FrameworkInit> instance;
    /// The host wants adverts shown.
    static inline bool isAdMode = false;
    /// Screen pixels for each canvas unit.
    static inline float screenScaleWidth = 0;
    static inline float screenScaleHeight = 0;
    /// The game clock: the host's standard time, or else the device's, moved on by game time.
    static inline engine::DateTime nowTime;
    /// True until the first loading screen has been shown.
    static inline bool FirstEnterGame = true;

    /// There is a host, whether or not the bridge's calls to it are switched on.
    static bool isPhonePlatform();
    /// Asks for the advert mode, which the host answers later.
    static void GetAdState();
    /// Sets the game clock.
    static void GetStandardTime();
    /// A world point as the host measures it: in pixels from the screen's bottom left.
    static engine::Vec2 toHostPixels(engine::Vec2 point) {
        return (point + engine::canvasSize / 2) * engine::Vec2{screenScaleWidth, screenScaleHeight};
    }
    /// Destroys all children at once.
    static void cleanChilds(engine::Object& parent);

    void describe(engine::Schema& schema) override;

private:
    void wake() override;
    void start() override;
    void onFocus(bool focused) override;

    static void onAdMod(const std::string& state);
    static engine::Routine tick();
    static engine::Routine countLoginAndHours();

    engine::Handle<engine::Image> m_logo;
    /// The standard logo, then the other edition's.
    std::array<engine::Sprite, 2> m_logoSprite{};
};

} // namespace game
