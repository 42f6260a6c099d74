#include "platform/save/save_folder.h"

#include "engine/core/json_depth.h"
#include "engine/core/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

/// Each of the game's names in the folder is its own plain file or nothing. A folder of that name would fail every
/// save of the run, and a link would be replaced by a plain file at the first, leaving its target behind in
/// silence.
void refuseAnythingButAFile(const fs::path& path) {
    const fs::file_type type = fs::symlink_status(path).type();
    if (type == fs::file_type::not_found || type == fs::file_type::regular)
        return;
    const char* kind = type == fs::file_type::symlink     ? "a link"
                       : type == fs::file_type::directory ? "a folder"
                                                          : "not a plain file";
    throw std::runtime_error(
        fmt::format("{} is {}, where the game keeps a plain file of its own: move it away", path.string(), kind));
}

/// The lock is the folder's business: a player is told about the folder. A lock reached through a link would be
/// shared with whatever else links there, or made somewhere else altogether.
FileDescriptor lockIn(const fs::path& folder) {
    refuseAnythingButAFile(folder / "lock");
    try {
        return {folder / "lock", O_RDWR | O_CREAT | O_NOFOLLOW};
    } catch (const std::system_error& failure) {
        throw std::system_error(failure.code(), "cannot use the save folder " + folder.string());
    }
}

/// The whole file, or nothing when there is none. A file that is there but cannot be read is no reason to start
/// afresh, and less still to set it aside: the player is told why.
std::optional<std::string> readSave(const fs::path& path) {
    if (!fs::exists(fs::symlink_status(path)))
        return std::nullopt;
    try {
        const FileDescriptor file(path, O_RDONLY);
        std::string text;
        char block[1 << 16];
        for (ssize_t got = 0; (got = ::read(file.get(), block, sizeof block)) != 0;)
            if (got > 0)
                text.append(block, static_cast<std::size_t>(got));
            else if (errno != EINTR)
                failOn(path);
        return text;
    } catch (const std::system_error& failure) {
        throw std::system_error(failure.code(), "cannot read the save " + path.string());
    }
}

/// Held from the start, so that a folder made unreadable later is still synced: one that cannot be read at all could
/// never be, and no save in it would be known to have landed.
FileDescriptor listingOf(const fs::path& folder) {
    try {
        return {folder, O_RDONLY | O_DIRECTORY};
    } catch (const std::system_error& failure) {
        throw std::system_error(failure.code(), "cannot make sure of what is written in the save folder " +
                                                    folder.string() + ", which needs it to be readable");
    }
}

/// The values are not judged here: the game mends a bad one alone, which costs less than going back to the backup.
/// Nesting is, since the game cannot write back a document nested past its bound, even under a key it does not know.
bool isSave(const std::string& text) {
    return !engine::findTooDeep(text) && nlohmann::json::parse(text, nullptr, false).is_object();
}

void writeAndSync(const fs::path& path, std::string_view text) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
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
      lock_(lockIn(folder_)), listing_(listingOf(folder_)) {
    // A file system without locks fails in another way, and is no reason to refuse to play.
    if (::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("another copy of the game is already using " + folder_.string());
    for (const fs::path& path : {file_, backup_, draftOf(file_), draftOf(backup_)})
        refuseAnythingButAFile(path);
    tryAWrite();
}

fs::path SaveFolder::draftOf(const fs::path& file) {
    return file.string() + ".tmp";
}

// A folder that takes no new file would otherwise be found out only in play.
void SaveFolder::tryAWrite() const {
    try {
        writeAndSync(draftOf(file_), "");
        fs::remove(draftOf(file_));
    } catch (const std::system_error& failure) {
        throw std::system_error(failure.code(), "cannot write in the save folder " + folder_.string());
    }
}

fs::path SaveFolder::standardPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "marmaloo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/marmaloo";
    throw std::runtime_error("there is no home folder to save in: give --save-dir");
}

// Both are read before either is set aside, so that a backup that cannot be opened leaves the folder as it was.
std::optional<std::string> SaveFolder::read() const {
    auto text = readSave(file_);
    if (text && isSave(*text))
        return text;
    auto backup = readSave(backup_);
    if (text)
        setAside(file_);
    if (backup && isSave(*backup))
        return backup;
    if (backup)
        setAside(backup_);
    return std::nullopt;
}

void SaveFolder::setAside(const fs::path& file) const {
    const fs::path aside = nextDamagedPath();
    fs::rename(file, aside);
    engine::Log::warning("{} cannot be read and is kept as {}", file.string(), aside.string());
}

void SaveFolder::keepDamaged(const std::string& text) const {
    writeAndSync(nextDamagedPath(), text);
}

fs::path SaveFolder::nextDamagedPath() const {
    for (int number = 1;; ++number)
        if (fs::path path = fmt::format("{}.damaged-{}", file_.string(), number); !fs::exists(fs::symlink_status(path)))
            return path;
}

void SaveFolder::write(const std::string& text) const {
    const fs::path draft = draftOf(file_);
    checkStillHeld();
    writeAndSync(draft, text);
    checkStillHeld();
    keepBackup();
    fs::rename(draft, file_);
    if (::fsync(listing_.get()) != 0)
        failOn(folder_);
}

// A folder deleted while the game runs may be made again by another copy, with a lock of its own: what this copy
// would write there would undo that copy's progress.
void SaveFolder::checkStillHeld() const {
    struct stat named {};
    struct stat held {};
    const bool same = ::stat((folder_ / "lock").c_str(), &named) == 0 && ::fstat(lock_.get(), &held) == 0 &&
                      named.st_dev == held.st_dev && named.st_ino == held.st_ino;
    if (!same)
        throw std::runtime_error(folder_.string() + " is no longer the save folder that this game holds");
}

// The old file gains a second name instead of being moved, so there is no moment without a save.
void SaveFolder::keepBackup() const {
    if (!fs::exists(file_))
        return;
    const fs::path draft = draftOf(backup_);
    fs::remove(draft);
    std::error_code linksUnsupported;
    fs::create_hard_link(file_, draft, linksUnsupported);
    if (linksUnsupported)
        fs::copy_file(file_, draft);
    fs::rename(draft, backup_);
}

} // namespace platform
