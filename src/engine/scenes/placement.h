#pragma once

#include "engine/scenes/schema.h"

namespace engine {

/// Reads the attributes that every object has, but for `hit`.
void readPlacement(Schema& fields, Object& object);
void readHitArea(const FieldValue& value, Object& object);
/// Shares of a rectangle, as "x y" or by a name such as "topLeft".
Vec2 readShares(const FieldValue& value);

} // namespace engine
