#pragma once

#include "engine/objects/object.h"

namespace engine {

/// A window onto a larger child, which the player drags and flicks. The child always covers the window; one that is
/// too small for that rests at its top left.
class ScrollView : public Component {
public:
    void describe(Schema& schema) override;

    Object& content() const { return *content_; }
    void stopMoving() { velocity_ = {}; }

protected:
    void built() override;
    void animate() override;
    void layOut() override;
    void onHide() override;

private:
    void grab();
    void letGo() { held_ = false; }
    Vec2 pointerInContentSpace() const;
    Rect windowInContentSpace() const;
    void scrollBy(Vec2 offset);

    Handle<Object> content_;
    Vec2 freedom_{0, 1};
    Vec2 lastPointer_;
    Vec2 velocity_;
    bool held_ = false;
};

} // namespace engine
