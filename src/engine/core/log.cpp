#include "engine/core/log.h"

#include <cstdio>

namespace engine {

namespace {

bool isVerbose = false;
bool isRaising = false;

} // namespace

void Log::write(LogKind kind, const std::string& text) {
    if (isVerbose || kind != LogKind::info) {
        const char* prefix = kind == LogKind::info ? "" : kind == LogKind::warning ? "warning: " : "error: ";
        std::fputs((prefix + text + '\n').c_str(), stderr);
    }
    // A listener that logs must not be called back for its own line.
    if (isRaising)
        return;
    isRaising = true;
    message().raise(kind, text);
    isRaising = false;
}

void Log::setVerbose(bool verbose) {
    isVerbose = verbose;
}

Event<LogKind, const std::string&>& Log::message() {
    static Event<LogKind, const std::string&> event;
    return event;
}

} // namespace engine
