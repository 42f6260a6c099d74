/*
 * Turns pointer gestures into button presses, toggles and slider values. Each control reads its
 * settings in describe() and hooks its gestures up in built(). State changes go through setOn()
 * and setValue(), which ignore a value already held, then update the looks, raise the event bound
 * by the schema and lastly raise `changed`.
 */
#include "engine/widgets/controls.h"

#include "engine/objects/pointer.h"
#include "engine/scenes/schema.h"
#include "engine/widgets/image.h"

namespace engine {

void Button::describe(Schema& schema) {
    schema.option("pressedScale", pressedScale_);
    // The setting belongs to the object, not to the button, so it is touched only when the schema
    // names it.
    if (bool interactable = true; schema.option("interactable", interactable))
        setInteractable(interactable);
    if (const auto binding = schema.take("click", false))
        binding->bindTo(clicked());
}

void Button::built() {
    object().setHitEnabled(true);
    object().on(Gesture::down).add(this, [this] { held_ = true; });
    object().on(Gesture::up).add(this, [this] { held_ = false; });
}

void Button::animate() {
    constexpr float sharePerFrame = 0.45F;
    constexpr float unnoticeable = 0.002F;
    const float wanted = held_ ? pressedScale_ : 1;
    // Each frame covers 45% of what is left: from 1 towards 0.92 it goes 0.964, then about 0.944.
    // Such steps never quite arrive, so the last bit is jumped.
    squash_ = std::abs(wanted - squash_) < unnoticeable ? wanted : mix(squash_, wanted, sharePerFrame);
    object().setSquash(squash_);
}

// A button hidden while held must not come back squashed, so the press is dropped and the scale
// reset at once.
void Button::onHide() {
    held_ = false;
    object().setSquash(squash_ = 1);
}

void Toggle::describe(Schema& schema) {
    Button::describe(schema);
    schema.option("on", isOn_);
    schema.option("onMark", onMark_);
    schema.option("offMark", offMark_);
    if (const auto binding = schema.take("change", false))
        binding->bindTo(bound_);
}

void Toggle::built() {
    // The base class sets up hits and squashing; without this call the toggle would not react to
    // being held.
    Button::built();
    clicked().add(this, &Toggle::flip);
    showMarks();
}

void Toggle::setOn(bool on) {
    // The new state is in place before any listener runs, so a listener that sets the same state
    // again ends here.
    if (on == std::exchange(isOn_, on))
        return;
    showMarks();
    bound_.raise();
    changed.raise(on);
}

void Toggle::showMarks() {
    if (onMark_)
        onMark_->setActive(isOn_);
    if (offMark_)
        offMark_->setActive(!isOn_);
}

void Slider::describe(Schema& schema) {
    schema.field("bar", bar_);
    schema.option("knob", knob_);
    schema.option("value", value_);
    schema.option("draggable", draggable_);
    if (const auto binding = schema.take("change", false))
        binding->bindTo(bound_);
}

void Slider::built() {
    // A slider for show only takes no hits.
    if (!draggable_)
        return;
    object().setHitEnabled(true);
    object().on(Gesture::down).add(this, &Slider::followPointer);
    object().on(Gesture::drag).add(this, &Slider::followPointer);
}

void Slider::setValue(float value) {
    // The comparison is false for NaN too, which therefore becomes 0.
    value = value > 0 ? std::min(value, 1.0F) : 0;
    if (value == std::exchange(value_, value))
        return;
    showValue();
    bound_.raise();
    changed.raise(value);
}

// Brings the pointer into the bar's own space, so a moved or scaled bar still works. With a track
// from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75. Beyond the ends, setValue() clamps.
void Slider::followPointer() {
    const Rect track = bar_->object().rect();
    setValue((bar_->object().worldTransform().inverse()(Pointer::position()).x - track.min.x) / track.size().x);
}

void Slider::showValue() {
    bar_->setFill(value_);
    if (!knob_)
        return;
    const Object& track = bar_->object();
    // The knob may have another parent than the bar, so the point goes through world space. Only
    // its x is taken; the knob keeps its height.
    const Vec2 end = track.worldTransform()(track.rect().at({value_, 0.5F}));
    knob_->setLocalPosition({knob_->parent()->worldTransform().inverse()(end).x, knob_->localPosition().y});
}

} // namespace engine
