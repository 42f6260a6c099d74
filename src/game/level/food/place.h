#pragma once

#include "game/prelude.h"

namespace game {

/// A spot in the kitchen for one plate, cup or piece of food. It stays taken while that is carried about.
class Place : public Component {
public:
    /// In use, and holding nothing.
    bool isFree() const { return object().shown() && !item(); }
    /// What was last put here, unless it is gone.
    Object* item() const { return item_ && !item_->doomed() ? item_.get() : nullptr; }

    /// Makes a copy of the template pop up here.
    Object& put(const Template& item);

private:
    Handle<Object> item_;
};

} // namespace game
