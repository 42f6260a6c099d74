#include "platform/video/sheet_cache.h"

#include <malloc.h>

namespace platform {
namespace {

Bitmap decode(const std::filesystem::path& file) {
    Bitmap bitmap = Bitmap::load(file);
    bitmap.premultiply();
    return bitmap;
}

} // namespace

SheetCache::SheetCache(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {
#ifdef __GLIBC__
    // Left to itself, glibc keeps freed blocks of a sheet's size in each thread's heap, and memory doubles.
    constexpr int returnedBlockBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, returnedBlockBytes);
#endif
}

void SheetCache::keep(const std::vector<std::string>& paths) {
    std::erase_if(sheets_, [&](const auto& sheet) { return std::ranges::find(paths, sheet.first) == paths.end(); });
    for (const std::string& path : paths)
        request(path);
}

void SheetCache::uploadDecoded() {
    for (const auto& [path, sheet] : sheets_)
        if (sheet.decoding.valid() && sheet.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            texture(path);
}

const Texture& SheetCache::texture(const std::string& path) {
    Sheet& sheet = request(path);
    if (!sheet.texture)
        sheet.texture = std::make_unique<Texture>(sheet.decoding.get());
    return *sheet.texture;
}

SheetCache::Sheet& SheetCache::request(const std::string& path) {
    Sheet& sheet = sheets_[path];
    if (!sheet.texture && !sheet.decoding.valid())
        sheet.decoding = std::async(std::launch::async, decode, dataFolder_ / path);
    return sheet;
}

} // namespace platform
