#pragma once

#include <nlohmann/json_fwd.hpp>

namespace driver {

/// Describes every shown object, in drawing order, in pixels of a canvas-sized window.
nlohmann::ordered_json describeShownObjects();

} // namespace driver
