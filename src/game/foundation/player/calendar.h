#pragma once

#include "engine/services/date_time.h"

namespace game {

/// The midnights that lie between two moments; negative when `to` is on an earlier date.
constexpr int daysBetween(engine::DateTime from, engine::DateTime to) {
    return (to.date() - from.date()).days();
}

} // namespace game
