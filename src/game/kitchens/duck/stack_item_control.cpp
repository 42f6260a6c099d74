/*
 * Registers the duck kitchen's stack by name; its behaviour is Stack's own.
 */
#include "game/kitchens/duck/stack_item_control.h"

namespace game {
namespace {

const Registered<StackItemControl> duckStack{"StackItemControl"};

} // namespace
} // namespace game
