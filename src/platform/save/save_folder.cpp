#include "platform/save/save_folder.h"

#include "engine/core/json_depth.h"
#include "engine/core/log.h"
#include "platform/read_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void failOn(const fs::path& path) {
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), path.string());
}

fs::path created(fs::path folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw std::system_error(error, "cannot use the save folder " + folder.string());
    return folder;
}

/// The lock is the folder's business: a player is told about the folder.
FileDescriptor lockIn(const fs::path& folder) {
    try {
        return {folder / "lock", O_RDWR | O_CREAT};
    } catch (const std::system_error& failure) {
        throw std::system_error(failure.code(), "cannot use the save folder " + folder.string());
    }
}

/// The values are not judged here: the game mends a bad one alone, which costs less than going back to the backup.
/// Nesting is, since the game cannot write back a document nested past its bound, even under a key it does not know.
bool isSave(const std::string& text) {
    return !engine::findTooDeep(text) && nlohmann::json::parse(text, nullptr, false).is_object();
}

void writeAndSync(const fs::path& path, std::string_view text) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!text.empty()) {
        const ssize_t written = ::write(file.get(), text.data(), text.size());
        if (written >= 0)
            text.remove_prefix(written);
        else if (errno != EINTR)
            failOn(path);
    }
    if (::fsync(file.get()) != 0)
        failOn(path);
}

} // namespace

FileDescriptor::FileDescriptor(const fs::path& path, int flags)
    : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH)) {
    if (descriptor_ < 0)
        failOn(path);
}

FileDescriptor::~FileDescriptor() {
    ::close(descriptor_);
}

SaveFolder::SaveFolder(fs::path folder)
    : folder_(created(std::move(folder))), file_(folder_ / "prefs.json"), backup_(folder_ / "prefs.json.bak"),
      lock_(lockIn(folder_)) {
    // A file system without locks fails in another way, and is no reason to refuse to play.
    if (::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("another copy of the game is already using " + folder_.string());
}

fs::path SaveFolder::standardPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "marmaloo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/marmaloo";
    throw std::runtime_error("there is no home folder to save in: give --save-dir");
}

std::optional<std::string> SaveFolder::read() const {
    auto text = readOrSetAside(file_);
    return text ? text : readOrSetAside(backup_);
}

std::optional<std::string> SaveFolder::readOrSetAside(const fs::path& file) const {
    if (!fs::exists(file))
        return std::nullopt;
    if (auto text = readFile(file); text && isSave(*text))
        return text;
    const fs::path aside = nextDamagedPath();
    fs::rename(file, aside);
    engine::Log::warning("{} cannot be read and is kept as {}", file.string(), aside.string());
    return std::nullopt;
}

void SaveFolder::keepDamaged(const std::string& text) const {
    writeAndSync(nextDamagedPath(), text);
}

fs::path SaveFolder::nextDamagedPath() const {
    for (int number = 1;; ++number)
        if (fs::path path = fmt::format("{}.damaged-{}", file_.string(), number); !fs::exists(path))
            return path;
}

void SaveFolder::write(const std::string& text) const {
    const fs::path draft = folder_ / "prefs.json.tmp";
    writeAndSync(draft, text);
    keepBackup();
    fs::rename(draft, file_);
    if (::fsync(FileDescriptor(folder_, O_RDONLY | O_DIRECTORY).get()) != 0)
        failOn(folder_);
}

// The old file gains a second name instead of being moved, so there is no moment without a save.
void SaveFolder::keepBackup() const {
    if (!fs::exists(file_))
        return;
    const fs::path draft = folder_ / "prefs.json.bak.tmp";
    fs::remove(draft);
    std::error_code linksUnsupported;
    fs::create_hard_link(file_, draft, linksUnsupported);
    if (linksUnsupported)
        fs::copy_file(file_, draft);
    fs::rename(draft, backup_);
}

} // namespace platform
