#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The whole of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace platform
