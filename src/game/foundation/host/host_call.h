#pragma once

// What the bridge's source files share.

#include "engine/devices.h"

#include <string_view>
#include <vector>

namespace game::bridge {

/// The store flavours in which a feature of the host exists.
enum class Flavour { both, google, other };

bool existsIn(Flavour flavour);

/// Calls the host if there is one, calls are on and the build is of this flavour; answers with nothing otherwise.
engine::HostValue call(std::string_view method, const std::vector<engine::HostValue>& args = {},
                       Flavour flavour = Flavour::both);

inline engine::HostValue text(std::string_view value) {
    return std::string(value);
}

} // namespace game::bridge
