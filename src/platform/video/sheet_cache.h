#pragma once

#include "platform/video/texture.h"

#include <future>
#include <map>
#include <string>
#include <vector>

namespace platform {

/// The art sheets in memory. They are decoded in the background, so the loading screen keeps moving.
class SheetCache {
public:
    explicit SheetCache(std::filesystem::path dataFolder);

    /// Starts on the sheets that are missing, and lets all others go.
    void keep(const std::vector<std::string>& paths);
    /// Hands the sheets that are decoded by now to the graphics card.
    void uploadDecoded();
    /// Waits for the sheet if it is not ready. Throws when it cannot be read.
    const Texture& texture(const std::string& path);

private:
    struct Sheet {
        std::future<Bitmap> decoding;
        std::unique_ptr<Texture> texture;
    };

    Sheet& request(const std::string& path);

    std::filesystem::path dataFolder_;
    std::map<std::string, Sheet> sheets_;
};

} // namespace platform
