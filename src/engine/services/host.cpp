/*
 * Passes calls to the host device when there is one, and keeps the callbacks' events, queue and
 * open flag in the runtime.
 */
#include "engine/services/host.h"

#include "engine/runtime.h"

namespace engine {

bool Host::present() {
    return runtime().devices.host != nullptr;
}

HostValue Host::call(std::string_view className, std::string_view method, const std::vector<HostValue>& args) {
    return present() ? runtime().devices.host->call(className, method, args) : HostValue{};
}

Event<const std::string&>& Host::callback(const std::string& name) {
    return runtime().hostCallbacks[name];
}

// Only queues the callback; no listener runs inside this call.
void Host::post(const std::string& name, const std::string& text) {
    runtime().postedCallbacks.emplace_back(name, text);
}

void Host::openCallbacks() {
    runtime().callbacksOpen = true;
}

} // namespace engine
