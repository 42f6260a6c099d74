/*
 * Copies the build's settings from the engine's config into the static members of the same names,
 * replacing the header's defaults. FrameworkInit calls it while waking, ahead of its first use of
 * a switch; until then a reader gets the defaults, such as isUseSdk being true.
 */
#include "game/foundation/startup/build_switches.h"

#include "engine/services/config.h"

namespace game {

void BuildSwitches::readSwitches() {
    using engine::Config;

    startScene = Config::text("startScene");
    isUnlockShop = Config::flags("isUnlockShop");
    isGoogleVersion = Config::flag("isGoogleVersion");
    isTuvoVersion = Config::flag("isTuvoVersion");
    isDebug = Config::flag("isDebug");
    timeScale = Config::number("timeScale");
    isUseSdk = Config::flag("isUseSdk");
    isUnlockAllLevel = Config::flag("isUnlockAllLevel");
    isUnlockAllShop = Config::flag("isUnlockAllShop");
    isMissionAllDone = Config::flag("isMissionAllDone");
    isShowGuide = Config::flag("isShowGuide");
    isSkipGuide1 = Config::flag("isSkipGuide1");
    supportAccount = Config::text("supportAccount");
    messagingAppId = Config::text("messagingAppId");
    storeLink = Config::text("storeLink");
    miniProgramId = Config::text("miniProgramId");
}

} // namespace game
