#pragma once

#include "game/prelude.h"

namespace game {

/// The bubble on an upgrade card that names the experience of the next level, and sends it to the resource bar.
class UpgradeExpControl : public Component {
public:
    void describe(Schema& schema) override;

    /// Shows what the next level gives. With nothing to give it hides, but first sends what it still owes.
    void showExp(int exp);
    /// The level has been bought: the bubble swells and lets its icons fly.
    void setAction();

private:
    void onHide() override;
    void showExpPoint();

    Handle<Animator> anim_exp;
    Handle<Label> t_exp;
    /// No icons are waiting to fly.
    bool isEnd = true;
    bool isEmpty = false;
};

} // namespace game
