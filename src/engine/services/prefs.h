#pragma once

#include "engine/core/event.h"

#include <string>

namespace engine {

/// The save: integers and texts by key.
class Prefs {
public:
    static bool has(const std::string& key);
    /// A value of the wrong type is reported as damaged and reads as the fallback.
    static int getInt(const std::string& key, int fallback = 0);
    static std::string getString(const std::string& key, const std::string& fallback = {});

    static void setInt(const std::string& key, int value);
    static void setString(const std::string& key, const std::string& value);
    static void remove(const std::string& key);

    /// Has everything stored as it stands at the end of this frame.
    static void flush();

    /// Logs a warning and, the first time in a run, keeps a copy of the file as it was loaded.
    static void reportDamaged(const std::string& key);

    /// Raised with false when what is stored stops reaching the disk, and with true when it reaches it again.
    static Event<bool>& savingChanged();
};

} // namespace engine
