#pragma once

#include "game/prelude.h"

#include <array>

namespace game {

/// The bin: whatever is dropped on it is thrown away for a fee.
class RubbishControl : public Component {
public:
    void describe(Schema& schema) override;

    /// Something was thrown in. The fee is at least one gold.
    void reduceGold(int value);

private:
    void enter();
    void exit();
    void setOpen(bool open);

    Handle<Image> i_cap;
    /// Closed and open.
    std::array<Sprite, 2> sp_cap{};
    Sound sfx_rubbish_enter = nullptr;
    Sound sfx_rubbish_drop = nullptr;
    /// Rocks when something lands in it.
    Handle<Animator> body;
};

} // namespace game
