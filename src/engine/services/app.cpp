/*
 * Passes requests and questions on to the runtime and its system device, keeping no state here.
 * quit() merely sets a flag, and openUrl() matches its two prefixes in lower case.
 */
#include "engine/services/app.h"

#include "engine/runtime.h"

namespace engine {

void App::quit() {
    runtime().quitRequested = true;
}

Event<>& App::background() {
    return runtime().background;
}

bool App::backPressed() {
    return runtime().backPressed;
}

Vec2 App::screenSize() {
    return runtime().devices.system.screenSize();
}

std::string App::locale() {
    return runtime().devices.system.locale();
}

void App::openUrl(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://"))
        runtime().devices.system.openUrl(url);
}

std::vector<CrashReport>& App::crashReports() {
    return runtime().crashReports;
}

} // namespace engine
