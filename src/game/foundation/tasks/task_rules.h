#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What feeding a task's key does, and to which tasks.
struct TaskRule {
    enum class Kind {
        add,
        set,
        oneMore, ///< Counts the feeds and ignores their value.
        streak,  ///< Adds, but a reset sends the tiers that are still running back to zero.
    };

    Kind kind = Kind::add;
    /// The tiers of one goal, which always move together.
    std::vector<std::string> group;
};

/// The rule of a task of restaurant `chapter`; none for any other key.
std::optional<TaskRule> chapterTaskRule(int chapter, std::string_view key);

/// The rule of an achievement; none for any other key.
std::optional<TaskRule> achievementRule(std::string_view key);

/// The keys of restaurant `chapter`'s tasks, all of which the game may feed.
std::vector<std::string> chapterTaskKeys(int chapter);
/// The keys of the achievements, all of which the game may feed.
std::vector<std::string> achievementKeys();

} // namespace game
