#pragma once

#include "game/prelude.h"

namespace game {

/// The index into the level's three sets of ring pictures.
enum class RingLook { cooking, cooked, warning };

/// The little clock beside whatever cooks, fills or is about to burn.
class TimerRing : public Component {
public:
    void describe(Schema& schema) override;

    /// Shows it empty, in its cooking look.
    void restart();
    void setTimeSprite(RingLook look);
    void setProgress(float progress) { img_time->setFill(progress); }

private:
    Handle<Image> img_timeBack;
    Handle<Image> img_time;
    Handle<Image> img_timeLight;
    Handle<Animator> timeAnim;
};

} // namespace game
