#include "game/tutorials/overlay/lesson_overlay.h"

namespace game {
namespace {

const Registered<LessonOverlay> registered{"LessonOverlay"};

constexpr float dimAlpha = 0.666F;
// Between the mask's layer and the shield's.
constexpr int lowerLayer = 21;
constexpr int targetLayer = 22;

} // namespace

void LessonOverlay::describe(Schema& schema) {
    schema.field("myImage", myImage);
    schema.field("shield", shield);
    schema.field("i_talkBack", i_talkBack);
    schema.field("i_finger", i_finger);
}

void LessonOverlay::setDim(bool dim) {
    myImage->setColor(Color::black(dim ? dimAlpha : 0));
}

void LessonOverlay::allow(Touch touch) {
    shield->setActive(touch == Touch::nothing);
    object().setHitEnabled(touch != Touch::everything);
}

void LessonOverlay::light(Object* target, const std::array<Object*, 2>& beneath) {
    spotlight_.putAllBack();
    for (Object* object : beneath)
        spotlight_.lift(object, lowerLayer);
    spotlight_.lift(target, targetLayer);
}

void LessonOverlay::clear() {
    allow(Touch::nothing);
    spotlight_.putAllBack();
    bubble().object().hide();
    finger().object().hide();
}

void LessonOverlay::placeBubble(const Object* order) {
    std::vector<Rect> areas = spotlight_.litAreas();
    std::ranges::copy(finger().areas(), std::back_inserter(areas));
    bubble().keepClearOf(areas, order != nullptr ? std::vector{boundsOf(*order->parent())} : std::vector<Rect>{});
}

} // namespace game
