#pragma once

#include "engine/core/event.h"
#include "engine/devices.h"

namespace engine {

/// The line to the application around the game on a phone.
class Host {
public:
    static bool present();
    /// Answers with nothing when there is no host.
    static HostValue call(std::string_view className, std::string_view method, const std::vector<HostValue>& args = {});

    /// The event that is raised when the host calls back by this name.
    static Event<const std::string&>& callback(const std::string& name);
    /// Queues a callback for the start of a frame. One that nobody listens to is logged as an error.
    static void post(const std::string& name, const std::string& text = {});
    /// A host may call from the first frame on, before the game can take it: until the game opens its line, callbacks
    /// are held. From the next frame on they arrive, the held ones first, in the order in which the host made them.
    static void openCallbacks();
};

} // namespace engine
