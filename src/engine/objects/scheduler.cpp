/*
 * Runs coroutines on behalf of components. A routine runs inside start() up to its first wait,
 * then resume() continues it in a later pass of the matching kind. Routines that are finished,
 * stopped or without a living owner are dropped at the end of a pass.
 */
#include "engine/objects/scheduler.h"

#include "engine/core/log.h"
#include "engine/objects/never_paused.h"

namespace engine {

/// Stopping only marks a routine, since it may be the one that is running; the scheduler frees it later.
struct RunningRoutine {
    Routine routine;
    // Lies in the coroutine's frame, which stays put when the Routine is moved, so the reference
    // holds as long as the routine does.
    const Routine::promise_type& promise;
    Handle<Component> owner;
    unsigned generation = 0;
    bool stopped = false;
    std::int64_t waitingSince = 0;
    double dueAt = 0;

    bool live() const {
        // A change of the owner's generation ends all routines it started before.
        return !stopped && owner && owner->routineGeneration_ == generation &&
               (!promise.isMember || promise.definer.alive());
    }
};

bool RoutineHandle::running() const {
    const auto routine = routine_.lock();
    return routine && routine->live();
}

void RoutineHandle::stop() {
    if (const auto routine = routine_.lock())
        routine->stopped = true;
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    if (!owner.object().shown()) {
        Log::info("{} is hidden and runs no routine", owner.object().path());
        return {};
    }
    const Routine::promise_type& promise = routine.coroutine_.promise();
    const auto running =
        std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), promise, owner, owner.routineGeneration_});
    routines_.push_back(running);
    run(*running);
    RoutineHandle handle;
    handle.routine_ = running;
    return handle;
}

void Scheduler::resume(Wait::Kind kind) {
    // Without this, the rounding of a wait such as 0.1 s would cost it an extra frame.
    constexpr double tolerance = 1e-4;
    const double now = Time::elapsed() + tolerance;
    const std::int64_t frame = Time::frame();
    // A routine may start others, which join the list.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        // A routine started during the pass may make the list reallocate, but this reference stays
        // good because each entry is allocated separately.
        RunningRoutine& running = *routines_[i];
        // At time scale 0 the due time itself moves closer, by the delta that the owner's object
        // gets: with a delta of 0.02, 5.00 becomes 4.98.
        if (Time::scale() == 0 && kind == Wait::Kind::seconds && running.owner)
            running.dueAt -= deltaFor(running.owner->object());
        // Demanding a later frame is what makes seconds(0) wait for the next one, as its due time
        // has already come.
        const bool due = kind == Wait::Kind::endOfFrame || (running.waitingSince < frame && running.dueAt <= now);
        if (running.promise.wait.kind == kind && due && running.live())
            run(running);
    }
    std::erase_if(routines_, [](const auto& running) { return !running->live(); });
}

void Scheduler::run(RunningRoutine& running) {
    // Taken before resuming, since the routine may destroy its owner and so empty the handle that
    // is needed for reporting a failure.
    const Object& where = running.owner->object();
    running.routine.coroutine_.resume();
    running.stopped |= running.routine.coroutine_.done();
    running.waitingSince = Time::frame();
    running.dueAt = Time::elapsed() + running.promise.wait.seconds;
    if (running.promise.failure)
        guarded(&where, [&] { std::rethrow_exception(running.promise.failure); });
}

} // namespace engine
