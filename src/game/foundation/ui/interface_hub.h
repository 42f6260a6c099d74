#pragma once

#include "game/prelude.h"

#include <functional>
#include <vector>

namespace game {

/// What every screen shares: the signal to redraw, and the stack of windows that the back key closes.
///
/// `MarketControl` derives from it, so these are also known as `MarketControl::updateUI()` and so on.
class InterfaceHub : public Component {
public:
    /// An open window and the way to close it.
    struct CloseFunc {
        /// Runs the action once; a second call does nothing.
        void closeWindow();

        Handle<Object> obj;
        std::function<void()> closeW;
    };

    /// The purse, a price or the language has changed.
    static inline Event<> updateHUD;
    static inline Event<> updateLevelUpEff;
    /// The player's experience has changed and was shown; raised after `updateHUD`.
    static inline Event<> updateExp;
    /// A new day has begun: the free gems and the super-value pack count their time afresh.
    static inline Event<> restartDailyTimers;
    /// The seven-day pack's next gems are not yet due, so its countdown runs again.
    static inline Event<> restartSevenDayTimer;
    /// A level screen exists, and handles the back key itself.
    static inline bool isInGame = false;
    /// Oldest first. A window that its own button closed stays here until the next back key.
    static inline std::vector<CloseFunc> closeList;

    static void updateUI() { updateHUD.raise(); }
    static void updateLevelUp_Eff() { updateLevelUpEff.raise(); }

    /// Lets the back key close a panel that has just opened.
    template <class Owner, class Class>
    static void pushWindow(Handle<Object> panel, Owner* owner, void (Class::*close)()) {
        closeList.push_back({std::move(panel), [handle = Handle<Owner>(owner), close] {
                                 if (handle)
                                     (handle.get()->*close)();
                             }});
    }
    /// Closes the latest window that is still shown. False when there is none.
    static bool closeTopWindow();
};

} // namespace game
