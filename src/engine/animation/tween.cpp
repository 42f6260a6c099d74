/*
 * Runs tweens, singly or nested in sequences. Tweens holds the shared state of those it moves
 * itself, a sequence holds its members, and a Tween has only a weak reference, so calls on a stale
 * one do nothing. In every frame advance() adds to a tween's elapsed time and hands the sum to
 * seek(), which finds the round, has show() apply it and raises the completion at the end. A
 * sequence's show() seeks its members in turn, so nesting is plain recursion. Killing and
 * finishing only set flags; advance() drops the dead ones afterwards.
 */
#include "engine/animation/tween.h"

#include "engine/objects/never_paused.h"
#include "engine/runtime.h"
#include "engine/widgets/image.h"

namespace engine {

struct TweenState {
    struct Step {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    Handle<const Object> target;
    float duration = 0;
    Tweens::Begin begin;
    // Made by `begin` at the first show and kept, so later rounds start from the same value.
    std::function<void(float)> apply;
    Ease ease = Ease::outQuad;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::restart;
    Event<> completed;

    /// A sequence's members, which it moves on itself.
    std::vector<Step> steps;
    // Where the next join() puts its step, in seconds from the start of the sequence's round.
    float lastAppendedAt = 0;
    bool inSequence = false;

    double elapsed = 0;
    int round = 0;
    bool paused = false;
    bool finished = false;
    bool killed = false;

    // A paused tween still counts as live.
    bool live() const { return !finished && !killed && target; }
    // An endless tween counts as one round. A delay of 0.5 with three rounds of 1 second gives
    // 3.5.
    float length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    bool involves(const Object& object) const {
        return target == &object ||
               std::ranges::any_of(steps, [&](const Step& step) { return step.tween->involves(object); });
    }

    // Only the steps of this object die; the rest of a sequence goes on, unless the sequence
    // itself belongs to the object.
    void killAll(const Object& object) {
        killed |= target == &object;
        for (const Step& step : steps)
            step.tween->killAll(object);
    }

    // Leaves `killed` alone, so a killed step stays dead in later rounds.
    void rewindSteps() {
        for (const Step& step : steps) {
            step.tween->finished = false;
            step.tween->round = 0;
            step.tween->rewindSteps();
        }
    }

    /// Shows the moment `time` of the current round.
    void show(double time) {
        // A step's completion may kill this tween or add steps, so both conditions are tested anew
        // each time. Steps that lie ahead get a negative time, which seek() ignores.
        for (std::size_t i = 0; i < steps.size() && live(); ++i)
            steps[i].tween->seek(time - steps[i].at);
        if (!begin)
            return;
        // Made this late, so that the start value includes what the delay and earlier steps have
        // changed.
        if (!apply)
            apply = begin();
        const auto share = static_cast<float>(duration > 0 ? time / duration : 1);
        // Odd yoyo rounds run backwards: a quarter into round 1 the share is 0.75, and two rounds
        // end where they began.
        apply(eased(ease, loop == Loop::yoyo && round % 2 == 1 ? 1 - share : share));
    }

    void seek(double time) {
        // Absorbs rounding, so that a step ending together with its sequence is not left just
        // short of its end.
        constexpr double tolerance = 1e-4;
        time -= delay;
        if (!live() || time < -tolerance)
            return;
        // Without a duration it is over at once, even if endless, which also keeps the division
        // below from a zero.
        const bool over = duration <= 0 || (loops != Tween::forever && time + tolerance >= duration * loops);
        // With a duration of 2 and three loops, 4.5 falls in round 2 and 6 is over, which also
        // stays in round 2, the last one.
        const int now = over ? std::max(loops, 1) - 1 : static_cast<int>(time / duration);
        if (now != round && !steps.empty()) {
            // Finishes the steps of the old round first, so that their last values and completions
            // are not skipped, then readies them for the new one.
            show(duration);
            rewindSteps();
        }
        // Set before show(), which needs it for the yoyo direction.
        round = now;
        show(over ? duration : time - static_cast<double>(duration) * round);
        // Tested again, since show() may have run code that killed it. `finished` is set before
        // the event, so a handler that calls complete() does not raise it twice.
        if (over && live()) {
            finished = true;
            completed.raise();
        }
    }
};

namespace {

/// A tween of one property of a target, given as its getter and setter.
template <class Target, class Value, class Get, class Set>
Tween tweenOf(const Object& object, Target& target, Value to, float seconds, Get get, Set set) {
    return runtime().tweens.add(object, seconds, [&target, to, get, set]() -> std::function<void(float)> {
        return [&target, to, set, from = std::invoke(get, target)](float share) {
            // At the full share the target gets exactly `to`, free of rounding.
            std::invoke(set, target, share == 1 ? to : mix(from, to, share));
        };
    });
}

} // namespace

Tween Tweens::add(const Object& target, float seconds, Begin begin) {
    // A copy of the pointer, not a reference into the vector, which may move its elements as it
    // grows.
    const auto state = running_.emplace_back(std::make_shared<TweenState>());
    state->target = target;
    state->duration = seconds;
    state->begin = std::move(begin);
    Tween tween;
    tween.state_ = state;
    return tween;
}

void Tweens::advance() {
    // A completion may add tweens, which join the list.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        TweenState& tween = *running_[i];
        if (!tween.live() || tween.paused || tween.inSequence)
            continue;
        // guarded() swallows the exception, so only a call that got through clears this.
        bool failed = true;
        guarded(tween.target, [&] {
            tween.seek(tween.elapsed += deltaFor(*tween.target));
            failed = false;
        });
        // It would never get to its end, and would fail again in every frame.
        tween.killed |= failed;
    }
    // A member of a sequence leaves this list but lives on in the sequence's steps.
    std::erase_if(running_, [](const auto& tween) { return !tween->live() || tween->inSequence; });
}

Tween Tween::move(Object& target, Vec2 to, float seconds) {
    return tweenOf(target, target, to, seconds, &Object::position, &Object::setPosition);
}

Tween Tween::moveLocal(Object& target, Vec2 to, float seconds) {
    return tweenOf(target, target, to, seconds, &Object::localPosition, &Object::setLocalPosition);
}

Tween Tween::moveWorld(Object& target, Vec2 to, float seconds) {
    return tweenOf(target, target, to, seconds, &Object::worldPosition, &Object::setWorldPosition);
}

Tween Tween::scale(Object& target, Vec2 to, float seconds) {
    return tweenOf(target, target, to, seconds, &Object::scale, [](Object& object, Vec2 v) { object.setScale(v); });
}

Tween Tween::rotate(Object& target, float toDegrees, float seconds) {
    return tweenOf(target, target, toDegrees, seconds, &Object::angle, &Object::setAngle);
}

Tween Tween::fade(Object& target, float to, float seconds) {
    return tweenOf(target, target, to, seconds, &Object::opacity, &Object::setOpacity);
}

Tween Tween::fade(Graphic& target, float to, float seconds) {
    const auto alpha = [](const Graphic& graphic) { return graphic.color().a; };
    return tweenOf(target.object(), target, to, seconds, alpha, &Graphic::setAlpha);
}

Tween Tween::color(Graphic& target, Color to, float seconds) {
    return tweenOf(target.object(), target, to, seconds, &Graphic::color, &Graphic::setColor);
}

Tween Tween::fill(Image& target, float to, float seconds) {
    return tweenOf(target.object(), target, to, seconds, &Image::fill, &Image::setFill);
}

Tween Tween::value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    // The getter ignores the component, which serves only to tie the tween to its life.
    return tweenOf(
        owner.object(), owner, to, seconds, [from](Component&) { return from; },
        [apply = std::move(apply)](Component&, float value) { apply(value); });
}

Tween Tween::count(Component& owner, int from, int to, float seconds, std::function<void(int)> apply) {
    // In doubles, since a float cannot hold every large count.
    return value(owner, 0, 1, seconds, [from, to, apply = std::move(apply)](float share) {
        // An ease that overshoots is held within the range. From 0 to 10, a share of 0.26 gives
        // 2.6, rounded to 3.
        apply(static_cast<int>(std::lround(std::lerp(from, to, std::clamp<double>(share, 0, 1)))));
    });
}

Tween Tween::after(Component& owner, float seconds, std::function<void()> call) {
    // With no `begin` there is nothing to apply, only a completion to wait for.
    return runtime().tweens.add(owner.object(), seconds, {}).onComplete(&owner, std::move(call));
}

Tween Tween::sequence(Component& owner) {
    // Its length starts at 0 and grows with each step. Left empty, it finishes at the next
    // advance(), so fill it right away.
    return runtime().tweens.add(owner.object(), 0, {});
}

void Tween::killAll(const Object& target) {
    for (const auto& tween : runtime().tweens.running_)
        tween->killAll(target);
}

void Tween::pauseAll(const Object& target) {
    // One step of this object is enough to pause the whole sequence.
    for (const auto& tween : runtime().tweens.running_)
        tween->paused |= tween->involves(target);
}

void Tween::resumeAll(const Object& target) {
    for (const auto& tween : runtime().tweens.running_)
        tween->paused &= !tween->involves(target);
}

Tween Tween::ease(Ease ease) {
    if (const auto state = state_.lock())
        state->ease = ease;
    return *this;
}

Tween Tween::delay(float seconds) {
    if (const auto state = state_.lock())
        state->delay = seconds;
    return *this;
}

Tween Tween::loops(int count, Loop loop) {
    if (const auto state = state_.lock()) {
        state->loops = count;
        state->loop = loop;
    }
    return *this;
}

Tween Tween::onComplete(const Tracked* receiver, std::function<void()> call) {
    if (const auto state = state_.lock())
        state->completed.add(receiver, std::move(call));
    return *this;
}

Tween Tween::append(const Tween& next) {
    // After a step of 1 second with one of 2 joined to it, the next appended step starts at 2.
    if (const auto state = state_.lock())
        state->lastAppendedAt = state->duration;
    return join(next);
}

Tween Tween::join(const Tween& next) {
    const auto state = state_.lock();
    if (const auto step = next.state_.lock(); state && step) {
        step->inSequence = true;
        state->steps.push_back({state->lastAppendedAt, step});
        // The step's length is taken now, so its delay and loops must be set before it joins.
        state->duration = std::max(state->duration, state->lastAppendedAt + step->length());
    }
    return *this;
}

Tween Tween::wait(float seconds) {
    // Both move to the end of the gap, so a join() after this starts there too.
    if (const auto state = state_.lock())
        state->lastAppendedAt = state->duration += seconds;
    return *this;
}

Tween Tween::call(std::function<void()> call) {
    // A step of no length, whose completion is the call; it runs again in each round of the
    // sequence.
    if (const auto state = state_.lock(); state && state->target)
        append(runtime().tweens.add(*state->target, 0, {}).onComplete(state->target, std::move(call)));
    return *this;
}

bool Tween::running() const {
    const auto state = state_.lock();
    return state && state->live();
}

void Tween::pause() {
    if (const auto state = state_.lock())
        state->paused = true;
}

void Tween::resume() {
    if (const auto state = state_.lock())
        state->paused = false;
}

void Tween::kill() {
    if (const auto state = state_.lock())
        state->killed = true;
}

void Tween::complete() {
    if (const auto state = state_.lock()) {
        // An endless tween gets a last round here, as seek() would otherwise never find it over.
        state->loops = std::max(state->loops, 1);
        state->seek(state->length());
    }
}

} // namespace engine
