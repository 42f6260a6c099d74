#include "game/tutorials/overlay/lesson_overlay.h"

#include "engine/objects/placed.h"
#include "game/tutorials/overlay/kept_in_view.h"

#include <algorithm>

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

std::vector<Rect> LessonOverlay::pressable() const {
    std::vector<Rect> areas;
    for (const Placed& placed : drawingOrder()) {
        const Object& seen = *placed.object;
        // What is drawn after the bubble, such as a pop-up, lies above it anyway.
        if (&seen == &bubble().object())
            break;
        if (seen.bindings().empty())
            continue;
        // A sheet over the whole screen, such as the clouds between two screens, is no button.
        const Rect box = placed.transform.bounds(seen.rect());
        if (box.joined(canvasRect) != box && Pointer::reach(seen))
            areas.push_back(box);
    }
    return areas;
}

void LessonOverlay::placeBubble(const std::array<Object*, 4>& about) {
    std::ranges::copy(about, bubbleAvoids_.begin());
    keptInView_ = KeptInView::areas();
    std::vector<Rect> areas = keptInView_;
    std::ranges::copy(pressable(), std::back_inserter(areas));
    std::ranges::copy(finger().areas(), std::back_inserter(areas));
    for (const Object* object : about)
        if (object != nullptr)
            areas.push_back(boundsOf(*object));
    bubble().keepClearOf(areas);
}

void LessonOverlay::layOut() {
    // A customer may come, and show an order, while Pellora is already talking. Late in the frame, once everyone has
    // moved.
    if (bubble().object().shown() && KeptInView::areas() != keptInView_)
        placeBubble({bubbleAvoids_[0].get(), bubbleAvoids_[1].get(), bubbleAvoids_[2].get(), bubbleAvoids_[3].get()});
}

} // namespace game
