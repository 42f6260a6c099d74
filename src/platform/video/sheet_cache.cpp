#include "platform/video/sheet_cache.h"

#include <malloc.h>

namespace platform {
namespace {

std::pair<Bitmap, InkMap> decode(const std::filesystem::path& file) {
    Bitmap bitmap = Bitmap::load(file);
    bitmap.premultiply();
    InkMap ink(bitmap);
    return {std::move(bitmap), std::move(ink)};
}

} // namespace

SheetCache::SheetCache(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {
#ifdef __GLIBC__
    // Left to itself, glibc keeps freed blocks of a sheet's size in each thread's heap, and memory doubles.
    constexpr int returnedBlockBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, returnedBlockBytes);
    // But it must keep the few megabytes that a software renderer takes and frees in every frame: giving them back
    // each time triples the time of a frame.
    constexpr int keptHeapBytes = 24 << 20;
    mallopt(M_TRIM_THRESHOLD, keptHeapBytes);
#endif
}

void SheetCache::keep(const std::vector<std::string>& paths) {
    std::erase_if(sheets_, [&](const auto& sheet) { return std::ranges::find(paths, sheet.first) == paths.end(); });
    for (const std::string& path : paths)
        request(path);
}

void SheetCache::uploadDecoded() {
    for (const auto& [path, entry] : sheets_)
        if (entry.decoding.valid() && entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            sheet(path);
}

const Sheet& SheetCache::sheet(const std::string& path) {
    Entry& entry = request(path);
    if (!entry.ready) {
        auto [bitmap, ink] = entry.decoding.get();
        entry.ready = std::make_unique<Sheet>(bitmap, std::move(ink));
    }
    return *entry.ready;
}

SheetCache::Entry& SheetCache::request(const std::string& path) {
    Entry& entry = sheets_[path];
    if (!entry.ready && !entry.decoding.valid())
        entry.decoding = std::async(std::launch::async, decode, dataFolder_ / path);
    return entry;
}

} // namespace platform
