#pragma once

#include "engine/devices.h"
#include "platform/save/save_folder.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

/// The save, written by a thread of its own so that no frame waits for the disk.
class SaveFile final : public engine::SaveStore {
public:
    explicit SaveFile(std::filesystem::path folder);
    /// Makes a last try at what is still unwritten.
    ~SaveFile() override;

    std::string load() override;
    void store(std::string snapshot) override;
    void keepDamagedCopy() override;

    /// Between these two nothing new reaches the disk, and what is still held at the end is dropped.
    void hold() { holding_ = true; }
    void release();

    /// Waits until the latest snapshot is on the disk, or has failed once more to get there. True if it is there.
    bool waitForWriter();
    /// Why the latest write failed, while no later one has worked.
    std::optional<std::string> failure() const;
    /// Logs the first of a run of failures on the writer's thread, which may not use the log itself, and its end.
    void logChanges();

private:
    void writeUntilStopped(const std::stop_token& stop);
    std::optional<std::string> tryToWrite(const std::string& snapshot) const;
    /// Under the lock. A snapshot that failed is tried again, unless a newer one has come meanwhile.
    void noteOutcome(std::optional<std::string> failure, std::string snapshot);

    SaveFolder folder_;
    std::string loaded_;
    bool holding_ = false;
    std::optional<std::string> held_;

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::optional<std::string> unwritten_;
    unsigned requested_ = 0;
    unsigned attempted_ = 0;
    std::optional<std::string> failure_;
    std::optional<std::string> unloggedFailure_;
    bool unloggedRecovery_ = false;
    std::jthread writer_;
};

} // namespace platform
