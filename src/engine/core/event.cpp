/*
 * Keeps an event's handlers in the order they were added. Removal only marks a subscription, which
 * raises in progress share through their snapshot and so skip; subscribe() later sweeps the marked
 * ones out.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <utility>

namespace engine {

struct EventBase::Subscription {
    const Tracked* receiver;
    Lifeline lifeline;
    const Object* where;
    Key key;
    Call call;
    bool removed = false;

    // Without a receiver, it lives until it is removed.
    bool live() const { return !removed && (!receiver || lifeline.alive()); }
};

void EventBase::subscribe(const Tracked* receiver, const Object* where, const Key& key, Call call) {
    // Swept first, so that a dead entry cannot pass for a duplicate.
    std::erase_if(subscriptions_, [](const auto& each) { return !each->live(); });
    const auto isSame = [&](const auto& each) { return each->receiver == receiver && each->key == key; };
    if (key != Key{} && std::ranges::any_of(subscriptions_, isSame))
        return;
    const Lifeline lifeline = receiver ? receiver->lifeline() : Lifeline{};
    subscriptions_.push_back(
        std::make_shared<Subscription>(Subscription{receiver, lifeline, where, key, std::move(call)}));
}

void EventBase::unsubscribe(const Tracked* receiver, const Key& key) {
    for (const auto& each : subscriptions_)
        each->removed |= each->receiver == receiver && each->key == key;
}

void EventBase::removeAll(const Tracked* receiver) {
    for (const auto& each : subscriptions_)
        each->removed |= each->receiver == receiver;
}

void EventBase::clear() {
    // The list is emptied first, and the marks reach any raise that still holds these entries.
    for (const auto& each : std::exchange(subscriptions_, {}))
        each->removed = true;
}

bool EventBase::empty() const {
    return std::ranges::none_of(subscriptions_, &Subscription::live);
}

void EventBase::notify(void* arguments) const {
    // A handler may change the list, or destroy the event.
    const auto snapshot = subscriptions_;
    for (const auto& each : snapshot)
        if (each->live())
            guarded(each->where, [&] { each->call(arguments); });
}

} // namespace engine
