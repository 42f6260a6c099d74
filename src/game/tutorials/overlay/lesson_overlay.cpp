#include "game/tutorials/overlay/lesson_overlay.h"

#include "game/tutorials/overlay/kept_in_view.h"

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

void LessonOverlay::placeBubble(const std::array<Object*, 3>& about) {
    std::ranges::copy(about, bubbleAvoids_.begin());
    keptInView_ = KeptInView::areas();
    std::vector<Rect> areas = keptInView_;
    std::ranges::copy(finger().areas(), std::back_inserter(areas));
    for (const Object* object : about)
        if (object != nullptr)
            areas.push_back(boundsOf(*object));
    bubble().keepClearOf(areas);
}

void LessonOverlay::update() {
    // A customer may sit down, and show an order, while Pellora is already talking.
    if (bubble().object().shown() && KeptInView::areas() != keptInView_)
        placeBubble({bubbleAvoids_[0].get(), bubbleAvoids_[1].get(), bubbleAvoids_[2].get()});
}

} // namespace game
