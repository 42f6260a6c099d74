/*
 * Small independent components that a scene attaches by their registered names. Each acts on its
 * own object: hiding it, destroying it, scaling it, or playing a sound when it is clicked.
 */
#include "game/foundation/ui/scene_helpers.h"

#include "game/foundation/audio/music_control.h"

namespace game {
namespace {

constexpr float autoCloseSeconds = 2;
constexpr float wideAspect = 1.9F;

const Registered<AutoClosePiece> registeredAutoClose{"AutoClosePiece"};
const Registered<DestroyEff> registeredDestroy{"DestroyEff"};
const Registered<UIObjectScaleController> registeredScale{"UIObjectScaleController"};
const Registered<ClickSound> registeredClick{"ClickSound"};

} // namespace

void AutoClosePiece::start() {
    startRoutine(hideSoon());
}

Routine AutoClosePiece::hideSoon() {
    co_await seconds(autoCloseSeconds);
    object().hide();
}

void DestroyEff::describe(Schema& schema) {
    schema.option("time", time);
}

void DestroyEff::start() {
    Tween::after(*this, time, [this] { object().destroy(); });
}

void DestroyEff::onHide() {
    object().destroy();
}

void UIObjectScaleController::describe(Schema& schema) {
    schema.option("scaleValue", scaleValue);
}

void UIObjectScaleController::wake() {
    // The animator is optional, so an object without one is simply scaled in `start`.
    if (auto* anim = object().get<Animator>())
        anim->setEnabled(false);
}

void UIObjectScaleController::start() {
    const Vec2 screen = App::screenSize();
    // A screen of 2400 by 1200 has the ratio 2.0 and is scaled; 1920 by 1080 gives about 1.78 and
    // is left alone. The factor multiplies the scale set in the scene, so 0.5 becomes 0.4 with the
    // default 0.8.
    if (screen.x / screen.y >= wideAspect)
        object().setScale(object().scale() * scaleValue);
}

void ClickSound::describe(Schema& schema) {
    schema.field("clip", clip);
}

void ClickSound::wake() {
    object().on(Gesture::click).add(this, [this] { MusicControl::playSound(clip); });
}

} // namespace game
