#pragma once

#include "engine/core/handle.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a routine waits for.
struct Wait {
    enum class Kind { seconds, endOfFrame };
    Kind kind = Kind::seconds;
    float seconds = 0;
};

/// Game time, and at least until the next frame.
constexpr Wait seconds(float seconds) {
    return {Wait::Kind::seconds, seconds};
}
constexpr Wait nextFrame() {
    return seconds(0);
}
constexpr Wait endOfFrame() {
    return {Wait::Kind::endOfFrame};
}

/// A function that can wait, with `co_await seconds(1);` and the like. It does nothing until a component starts it.
class [[nodiscard]] Routine {
public:
    struct promise_type { // NOLINT(readability-identifier-naming): the language names it
        promise_type() = default;
        /// A member routine must not outlive the object that it is a member of, whoever runs it.
        template <class Self, class... Args>
        requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
        explicit promise_type(Self& self, Args&... /*args*/) : definer(self.lifeline()), isMember(true) {}

        // NOLINTBEGIN(readability-identifier-naming)
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        // NOLINTEND(readability-identifier-naming)

        Wait wait;
        std::exception_ptr failure;
        Lifeline definer;
        bool isMember = false;
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine_)
            coroutine_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

struct RunningRoutine;

/// Refers to a started routine. An empty or stale one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool running() const;
    /// A routine that stops itself goes on to its next wait and no further.
    void stop();

private:
    friend class Scheduler;
    std::weak_ptr<RunningRoutine> routine_;
};

} // namespace engine
