#pragma once

#include "engine/objects/object.h"

namespace engine {

class Image;

/// Makes its object a button: it squashes while it is held, and a press released on it is a click.
class Button : public Component {
public:
    void describe(Schema& schema) override;

    Event<>& clicked() { return object().on(Gesture::click); }
    bool interactable() const { return object().interactable(); }
    void setInteractable(bool interactable) { object().setInteractable(interactable); }

protected:
    void built() override;
    void animate() override;
    void onHide() override;

private:
    float pressedScale_ = 0.92F;
    float squash_ = 1;
    bool held_ = false;
};

/// A button that is on or off, and shows a mark for either.
class Toggle : public Button {
public:
    void describe(Schema& schema) override;

    /// Raises `changed` if it does change.
    void setOn(bool on);

    Event<bool> changed;

protected:
    void built() override;

private:
    void flip() { setOn(!isOn_); }
    void showMarks();

    bool isOn_ = false;
    Event<> bound_;
    Handle<Object> onMark_;
    Handle<Object> offMark_;
};

/// A value from 0 to 1, shown as a filled image and a knob, which the player may be allowed to drag.
class Slider : public Component {
public:
    void describe(Schema& schema) override;

    float value() const { return value_; }
    /// Raises `changed` if it does change.
    void setValue(float value);

    Event<float> changed;

protected:
    void built() override;
    void layOut() override { showValue(); }

private:
    void followPointer();
    void showValue();

    float value_ = 0;
    bool draggable_ = false;
    Event<> bound_;
    Handle<Image> bar_;
    Handle<Object> knob_;
};

} // namespace engine
