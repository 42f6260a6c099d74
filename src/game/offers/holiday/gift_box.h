#pragma once

#include "game/prelude.h"

namespace game {

/// A reward box of the holiday panels, which hops while it waits to be opened.
class GiftBox : public Component {
public:
    enum class Look { closed, ready, opened };

    void setLook(Look look);
    /// Throws the lid off, and stays open.
    void open();

private:
    void onShow() override { setLook(look_); }

    Look look_ = Look::closed;
};

} // namespace game
