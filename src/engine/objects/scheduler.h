#pragma once

#include "engine/objects/component.h"

#include <vector>

namespace engine {

/// Keeps the started routines and resumes them, in the order they were started.
class Scheduler {
public:
    RoutineHandle start(Component& owner, Routine routine);
    /// Resumes those whose wait is of this kind and over.
    void resume(Wait::Kind kind);

private:
    static void run(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

} // namespace engine
