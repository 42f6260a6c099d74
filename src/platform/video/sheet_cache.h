#pragma once

#include "platform/video/ink_map.h"
#include "platform/video/texture.h"

#include <future>
#include <map>
#include <string>
#include <vector>

namespace platform {

/// A sheet that is ready to be drawn from.
struct Sheet {
    Sheet(const Bitmap& bitmap, InkMap ink) : texture(bitmap), ink(std::move(ink)) {}

    Texture texture;
    InkMap ink;
};

/// The art sheets in memory. They are decoded in the background, so the loading screen keeps moving.
class SheetCache {
public:
    explicit SheetCache(std::filesystem::path dataFolder);

    /// Starts on the sheets that are missing, and lets all others go.
    void keep(const std::vector<std::string>& paths);
    /// Hands the sheets that are decoded by now to the graphics card.
    void uploadDecoded();
    /// Waits for the sheet if it is not ready. Throws when it cannot be read.
    const Sheet& sheet(const std::string& path);

private:
    struct Entry {
        std::future<std::pair<Bitmap, InkMap>> decoding;
        std::unique_ptr<Sheet> ready;
    };

    Entry& request(const std::string& path);

    std::filesystem::path dataFolder_;
    std::map<std::string, Entry> sheets_;
};

} // namespace platform
