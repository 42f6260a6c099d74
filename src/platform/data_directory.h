#pragma once

#include "engine/devices.h"

#include <filesystem>

namespace platform {

/// The baked data on the disk, found beside the program: `../data` in a build, `../share/marmaloo-data` once installed.
class DataDirectory final : public engine::DataFolder {
public:
    /// Files that the game's own folder lacks are looked for in `extra`. Throws when there is no data to be read.
    explicit DataDirectory(std::filesystem::path extra = {});

    /// The folder that holds the running program.
    static std::filesystem::path programFolder();

    const std::filesystem::path& root() const { return root_; }
    std::optional<std::string> read(const std::string& path) override;

private:
    std::filesystem::path root_;
    std::filesystem::path extra_;
};

} // namespace platform
