#pragma once

#include "engine/devices.h"
#include "engine/objects/component.h"

namespace engine {

struct Placed;

/// The component that draws an object; an object has at most one.
class Graphic : public Component {
public:
    void describe(Schema& schema) override;

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    void setAlpha(float alpha) { color_.a = alpha; }

    /// Greys this graphic alone; Object::setGrey() takes in the descendants too.
    bool grey() const { return grey_; }
    void setGrey(bool grey) { grey_ = grey; }

    virtual void draw(const Placed& placed, DrawList& list) const = 0;

private:
    Color color_;
    bool grey_ = false;
};

} // namespace engine
