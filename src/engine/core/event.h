#pragma once

#include "engine/core/errors.h"
#include "engine/core/handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

/// The part of an event that does not depend on its arguments: who listens, and in which order.
class EventBase {
public:
    /// Drops every handler of one receiver, lambdas included.
    void removeAll(const Tracked* receiver);
    void clear();
    bool empty() const;

protected:
    /// The bytes of a pointer to a function or member function; all zero for a lambda.
    using Key = std::array<char, 2 * sizeof(void*)>;
    using Call = std::function<void(void* arguments)>;

    template <class Function>
    static Key keyOf(Function function) {
        static_assert(sizeof function <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &function, sizeof function);
        return key;
    }

    void subscribe(const Tracked* receiver, const Object* where, const Key& key, Call call);
    void unsubscribe(const Tracked* receiver, const Key& key);
    void notify(void* arguments) const;

private:
    struct Subscription;
    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

/// A multicast callback. Handlers run in the order they were added and dead receivers are skipped. A handler that is
/// removed during a raise no longer runs; one that is added waits for the next raise. Adding one twice does nothing.
template <class... Args>
class Event : public EventBase {
public:
    /// The handler is a member function of the receiver, or a lambda that lives as long as the receiver does.
    template <class Receiver, class Handler>
    void add(Receiver* receiver, Handler handler) {
        const Object* where = nullptr;
        if constexpr (requires { receiver->object(); })
            where = &receiver->object();
        if constexpr (std::is_member_function_pointer_v<Handler>)
            subscribe(receiver, where, keyOf(handler), wrap([=](Args... args) { (receiver->*handler)(args...); }));
        else
            subscribe(receiver, where, {}, wrap(std::move(handler)));
    }
    void add(void (*handler)(Args...)) { subscribe(nullptr, nullptr, keyOf(handler), wrap(handler)); }

    template <class Method>
    void remove(const Tracked* receiver, Method method) {
        unsubscribe(receiver, keyOf(method));
    }
    void remove(void (*handler)(Args...)) { unsubscribe(nullptr, keyOf(handler)); }

    void raise(Args... args) const {
        std::tuple<Args&...> arguments{args...};
        notify(&arguments);
    }

private:
    template <class Handler>
    static Call wrap(Handler handler) {
        return [handler = std::move(handler)](void* arguments) {
            std::apply(handler, *static_cast<std::tuple<Args&...>*>(arguments));
        };
    }
};

} // namespace engine
