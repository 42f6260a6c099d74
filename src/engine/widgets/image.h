#pragma once

#include "engine/services/resources.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// Where a partly filled image starts from. The radial fills start at the top.
enum class FillFrom { left, right, bottom, top, clockwise, anticlockwise };

/// Draws a picture, or a plain colour, over its object's rectangle.
class Image : public Graphic {
public:
    void describe(Schema& schema) override;
    void draw(const Placed& placed, DrawList& list) const override;

    Sprite sprite() const { return sprite_; }
    /// An image to which its scene gave no size takes the size of each new picture.
    void setSprite(Sprite sprite);
    void setNativeSize();

    /// The picture that is drawn: an animation's frame, if there is one, and else the image's own.
    Sprite shownSprite() const { return frame_ ? *frame_ : sprite_; }
    void setFrame(std::optional<Sprite> frame) { frame_ = frame; }

    float fill() const { return fill_; }
    /// Kept between 0 and 1.
    void setFill(float fill);

protected:
    void built() override;

private:
    Rect drawnRect(Sprite sprite) const;

    Sprite sprite_ = nullptr;
    std::optional<Sprite> frame_;
    float fill_ = 1;
    FillFrom fillFrom_ = FillFrom::left;
    bool plain_ = false;
    bool followsSprite_ = false;
    bool keepAspect_ = false;
    bool additive_ = false;
};

} // namespace engine
