#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// An open file that closes itself.
class FileDescriptor {
public:
    /// Throws std::system_error when the file cannot be opened.
    FileDescriptor(const std::filesystem::path& path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

/// The folder that holds `prefs.json` and its backup, locked against a second copy of the game.
class SaveFolder {
public:
    /// Creates the folder if need be. Throws when it cannot be used or another process has it, or when a name that the
    /// game writes is taken by something other than a plain file.
    explicit SaveFolder(std::filesystem::path folder);

    /// `$XDG_DATA_HOME/marmaloo`.
    static std::filesystem::path standardPath();

    /// The text of the save, else of the backup, else nothing. A damaged file is moved aside, never lost. Throws when
    /// one that is needed cannot be opened.
    std::optional<std::string> read() const;
    /// Replaces the save so that a crash at any moment leaves a whole file. Throws when the disk refuses, or when the
    /// folder has been taken away from this game.
    void write(const std::string& text) const;
    /// Keeps the text as the next `prefs.json.damaged-N`.
    void keepDamaged(const std::string& text) const;

private:
    static std::filesystem::path draftOf(const std::filesystem::path& file);
    void tryAWrite() const;
    void checkStillHeld() const;
    std::filesystem::path nextDamagedPath() const;
    void setAside(const std::filesystem::path& file) const;
    void keepBackup() const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::filesystem::path backup_;
    FileDescriptor lock_;
    FileDescriptor listing_;
};

} // namespace platform
