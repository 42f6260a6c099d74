#pragma once

#include "game/prelude.h"

namespace game {

/// Marks what the player must still see while Pellora talks: the top bar, a customer's order, an upgrade card's
/// name. The bubble and her portrait keep clear of it, however dark the mask.
class KeptInView : public Component {
public:
    /// The room that every such object takes while it is shown.
    static std::vector<Rect> areas();
};

} // namespace game
