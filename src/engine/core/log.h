#pragma once

#include "engine/core/event.h"

#include <fmt/core.h>

#include <string>

namespace engine {

enum class LogKind { info, warning, error, exception };

/// The game's log. Warnings and errors are always printed; plain lines only while it is verbose.
class Log {
public:
    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        write(LogKind::info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(LogKind::warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(LogKind::error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void write(LogKind kind, const std::string& text);
    static void setVerbose(bool verbose);

    /// Raised for every line, printed or not.
    static Event<LogKind, const std::string&>& message();
};

} // namespace engine
