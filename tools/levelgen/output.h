#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "levelgen/cook.h"
#include "levelgen/level.h"

namespace levelgen {

/// Writes the level table and a guest file for each level into a folder.
void writeLevels(const std::filesystem::path& folder, const std::vector<Level>& levels);

/// The prepared restaurant that a challenge level is played in, in the form of a saved restaurant record.
std::string challengeSetUp(const Menu& menu, const Upgrades& upgrades, std::size_t levelCount);

void writeSetUps(const std::filesystem::path& folder, const std::vector<std::string>& setUps);

} // namespace levelgen
