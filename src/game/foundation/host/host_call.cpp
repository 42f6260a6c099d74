/*
 * Puts one gate before the host: a call that may not go out returns a default HostValue, which
 * callers read as no answer.
 */
#include "game/foundation/host/host_call.h"

#include "engine/services/host.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/startup/build_switches.h"

namespace game::bridge {

bool existsIn(Flavour flavour) {
    // For `other` the inner comparison is false, which matches only a build that isn't the Google
    // one.
    return flavour == Flavour::both || (flavour == Flavour::google) == BuildSwitches::isGoogleVersion;
}

engine::HostValue call(std::string_view method, const std::vector<engine::HostValue>& args, Flavour flavour) {
    if (!KVPlatform::isPhonePlatform() || !existsIn(flavour))
        return {};
    return engine::Host::call(KVPlatform::JAVA_CLASS, method, args);
}

} // namespace game::bridge
