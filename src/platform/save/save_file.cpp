/*
 * Passes snapshots from the game to a writer thread, which puts them on the disk through the save
 * folder. Only the newest snapshot waits, as each store replaces the one before. Two counters
 * under the mutex keep the sides in step: requested_ rises with each demand, and attempted_
 * follows once the writer has dealt with it. Failures are noted by the writer and logged later by
 * whoever calls logChanges.
 */
#include "platform/save/save_file.h"

#include "engine/core/log.h"

#include <utility>

namespace platform {
namespace {

constexpr std::chrono::seconds retryDelay{1};

} // namespace

SaveFile::SaveFile(std::filesystem::path folder)
    : folder_(std::move(folder)), writer_([this](const std::stop_token& stop) { writeUntilStopped(stop); }) {}

SaveFile::~SaveFile() {
    waitForWriter();
}

std::string SaveFile::load() {
    loaded_ = folder_.read().value_or("{}");
    return loaded_;
}

void SaveFile::release() {
    // Cleared first, or store would only put the snapshot back into held_.
    holding_ = false;
    if (auto snapshot = std::exchange(held_, std::nullopt))
        store(std::move(*snapshot));
}

void SaveFile::store(std::string snapshot) {
    // holding_ and held_ are outside the lock, so hold, store and release belong on one thread.
    if (holding_) {
        held_ = std::move(snapshot);
        return;
    }
    const std::scoped_lock lock(mutex_);
    unwritten_ = std::move(snapshot);
    ++requested_;
    changed_.notify_all();
}

void SaveFile::keepDamagedCopy() {
    try {
        folder_.keepDamaged(loaded_);
    } catch (const std::exception& failure) {
        engine::Log::error("cannot keep a copy of the damaged save: {}", failure.what());
    }
}

bool SaveFile::waitForWriter() {
    std::unique_lock lock(mutex_);
    // Raised even with nothing new to write, which wakes the writer for another try at a failed
    // snapshot.
    ++requested_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return attempted_ == requested_; });
    return !unwritten_;
}

std::optional<std::string> SaveFile::failure() const {
    const std::scoped_lock lock(mutex_);
    return failure_;
}

void SaveFile::logChanges() {
    std::unique_lock lock(mutex_);
    const auto failure = std::exchange(unloggedFailure_, std::nullopt);
    const bool recovered = std::exchange(unloggedRecovery_, false);
    lock.unlock();
    if (recovered)
        engine::Log::warning("the save is written again");
    if (failure)
        engine::Log::error("cannot write the save: {}", *failure);
}

void SaveFile::writeUntilStopped(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        // Read before the lock is let go. If this is 3 and a store makes requested_ 4 during the
        // write, attempted_ becomes 3, the wait below ends at once and the new snapshot is
        // written.
        const unsigned request = requested_;
        if (auto snapshot = std::exchange(unwritten_, std::nullopt)) {
            lock.unlock();
            auto failure = tryToWrite(*snapshot);
            lock.lock();
            noteOutcome(std::move(failure), std::move(*snapshot));
        }
        attempted_ = request;
        changed_.notify_all();
        // The timeout brings a failed snapshot round again, and a stop request ends the wait
        // early.
        changed_.wait_for(lock, stop, retryDelay, [this] { return attempted_ != requested_; });
    }
}

void SaveFile::noteOutcome(std::optional<std::string> failure, std::string snapshot) {
    if (failure && !failure_)
        unloggedFailure_ = failure;
    // A failure that has not been told of needs no word of its end.
    if (!failure && failure_)
        unloggedRecovery_ |= !std::exchange(unloggedFailure_, std::nullopt);
    if (failure && !unwritten_)
        unwritten_ = std::move(snapshot);
    failure_ = std::move(failure);
}

std::optional<std::string> SaveFile::tryToWrite(const std::string& snapshot) const {
    try {
        folder_.write(snapshot);
        return std::nullopt;
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

} // namespace platform
