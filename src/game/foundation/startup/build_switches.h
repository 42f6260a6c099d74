#pragma once

#include <string>
#include <vector>

namespace game {

/// The switches and settings of this build, from assets/config.json and the command line.
struct BuildSwitches {
    /// The scene that the first loading screen leads to.
    static inline std::string startScene;
    /// Per restaurant, whether it is released; the lobby shows the others as coming soon.
    static inline std::vector<bool> isUnlockShop;
    /// The store flavour, which decides what the host can do.
    static inline bool isGoogleVersion = false;
    /// The edition with the other logo and figure.
    static inline bool isTuvoVersion = false;
    /// Logging, the debug buttons and `timeScale`.
    static inline bool isDebug = false;
    static inline int timeScale = 1;
    /// Calls to the host are on.
    static inline bool isUseSdk = true;
    /// A new save has every level won with three stars.
    static inline bool isUnlockAllLevel = false;
    static inline bool isUnlockAllShop = false;
    /// Every task and achievement can be claimed.
    static inline bool isMissionAllDone = false;
    static inline bool isShowGuide = false;
    /// Skips the lobby's and the food truck's lessons.
    static inline bool isSkipGuide1 = false;

    // The maker's accounts, which the bridge passes to the host.
    static inline std::string supportAccount;
    static inline std::string messagingAppId;
    static inline std::string miniProgramId;
    /// The game's page in the app store.
    static inline std::string storeLink;

    static void readSwitches();
};

} // namespace game
