#pragma once

#include "game/prelude.h"

namespace game {

/// Hides its object two seconds after it first appears, and never again.
class AutoClosePiece : public Component {
private:
    void start() override;
    Routine hideSoon();
};

/// Destroys an effect after a while, or as soon as it is hidden.
class DestroyEff : public Component {
public:
    void describe(Schema& schema) override;

private:
    void start() override;
    void onHide() override;

    float time = 3;
};

/// Shrinks its object on very wide screens, and keeps its animator from undoing that.
class UIObjectScaleController : public Component {
public:
    void describe(Schema& schema) override;

private:
    void wake() override;
    void start() override;

    float scaleValue = 0.8F;
};

/// Gives a sound to a button whose handler plays none.
class ClickSound : public Component {
public:
    void describe(Schema& schema) override;

private:
    void wake() override;

    Sound clip = nullptr;
};

} // namespace game
