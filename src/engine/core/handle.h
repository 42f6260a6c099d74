#pragma once

#include <concepts>
#include <memory>

namespace engine {

/// Tells whether something that may have gone since is still there.
class Lifeline {
public:
    Lifeline() = default;
    bool alive() const { return alive_ && *alive_; }

private:
    friend class Tracked;
    std::shared_ptr<bool> alive_;
};

/// The base of everything that handles can point to.
class Tracked {
public:
    Tracked() { lifeline_.alive_ = std::make_shared<bool>(true); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { expire(); }

    const Lifeline& lifeline() const { return lifeline_; }
    bool alive() const { return lifeline_.alive(); }

protected:
    /// Empties every handle, ahead of the moment when the memory goes.
    void expire() { *lifeline_.alive_ = false; }

private:
    Lifeline lifeline_;
};

[[noreturn]] void throwEmptyHandle();

/// A weak reference: it reads as null once its target is gone, and throws when it is followed then.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), lifeline_(target ? target->lifeline() : Lifeline{}) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return lifeline_.alive() ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifeline_.alive())
            throwEmptyHandle();
        return *target_;
    }

private:
    T* target_ = nullptr;
    Lifeline lifeline_;
};

} // namespace engine
