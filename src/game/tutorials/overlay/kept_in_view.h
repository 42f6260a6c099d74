#pragma once

#include "game/prelude.h"

namespace game {

/// Marks what the player must still see while Pellora talks: the top bar, a customer and its order, a name board, an
/// upgrade card's name. The bubble and her portrait keep clear of it, however dark the mask.
class KeptInView : public Component {
public:
    void describe(Schema& schema) override;

    /// The room that every such object takes while it is shown.
    static std::vector<Rect> areas();

private:
    Rect area() const;
    bool isCovered() const;

    /// Its parent walks along a row of the screen, and is at rest only at the origin of its own parent, as a customer
    /// at its seat. While it walks, the whole row is kept, so that the bubble gets out of its way once when a customer
    /// sets off, and not again at every step it takes.
    bool walks = false;
    /// Windows that open above it and hide it, such as those of the restaurant screen over the restaurant's name.
    Handle<Object> windows;
};

} // namespace game
