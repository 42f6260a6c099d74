#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/services/date_time.h"

#include <string>
#include <vector>

namespace engine {

/// An exception that ended a call of the game's.
struct CrashReport {
    DateTime time;
    std::string text;
};

/// The running program and the machine around it.
class App {
public:
    /// Closes the game after this frame, as the window's close button does.
    static void quit();
    /// Raised when the game is minimised or closed: the last chance to save.
    static Event<>& background();

    /// Whether the back or escape key was pressed for this frame.
    static bool backPressed();

    /// The pixels that the canvas covers.
    static Vec2 screenSize();
    /// Such as "zh_CN", "zh_TW" or "en_GB".
    static std::string locale();
    /// Opens an http or https address in the browser; anything else is ignored.
    static void openUrl(const std::string& url);

    /// The latest reports, oldest first.
    static std::vector<CrashReport>& crashReports();
};

} // namespace engine
