/*
 * Owns the single runtime and drives it one frame at a time. Input, focus and saving changes are
 * queued by the shell's calls and take effect inside step(), which hands them out before the game
 * updates. The order of phases in step() is the contract that objects, routines and widgets rely
 * on. Game code finds the same state through runtime(), which works only while an Engine exists.
 */
#include "engine/engine.h"

#include "engine/core/log.h"
#include "engine/objects/placed.h"
#include "engine/runtime.h"
#include "engine/services/time.h"
#include "engine/widgets/graphic.h"

namespace engine {

namespace {

Runtime* current = nullptr;

void deliverHostCallbacks(Runtime& state) {
    if (state.devices.host)
        state.devices.host->tick(Time::frameSeconds);
    // While the callbacks are closed, the posted ones stay queued for a later frame.
    if (!state.callbacksOpen)
        return;
    // The queue is emptied before the handlers run, so a callback posted by a handler waits for
    // the next frame and cannot disturb this loop.
    for (const auto& [name, text] : std::exchange(state.postedCallbacks, {})) {
        const auto callback = state.hostCallbacks.find(name);
        if (callback == state.hostCallbacks.end())
            Log::error("nothing listens to the host callback '{}'", name);
        else
            callback->second.raise(text);
    }
}

void deliverFocus(Runtime& state) {
    for (const bool focused : std::exchange(state.focusChanges, {})) {
        // The pointer is cancelled before the game hears of the lost focus.
        if (!focused)
            state.pointer.cancel();
        state.stage.announceFocus(focused);
    }
}

void deliverSavingChanges(Runtime& state) {
    for (const bool saving : std::exchange(state.savingChanges, {}))
        state.savingChanged.raise(saving);
}

} // namespace

// The second generator gets the complement of the seed, so the two start from different seeds yet
// both follow from the one option.
Runtime::Runtime(const Devices& devices, const EngineOptions& options)
    : devices(devices), simulatedStart(options.now), chance(options.seed), cosmeticChance(~options.seed),
      catalogue(devices.data), config(devices.data, options.settings), prefs(devices.save), library(devices.data) {
    if (devices.sound)
        devices.sound->prepare(catalogue.clips());
}

Runtime& runtime() {
    if (!current)
        throw std::logic_error("the engine is not running");
    return *current;
}

bool hasRuntime() {
    return current != nullptr;
}

Engine::Engine(const Devices& devices, const EngineOptions& options)
    : runtime_(std::make_unique<Runtime>(devices, options)) {
    // Set only once the Runtime is complete; its constructor therefore cannot use runtime().
    current = runtime_.get();
}

Engine::~Engine() {
    // This runs before runtime_ is freed, so destructors of what it holds see hasRuntime() return
    // false.
    current = nullptr;
}

void Engine::step(DrawList* picture) {
    Runtime& state = *runtime_;
    ++state.frame;
    // Game time follows the frame count and not a clock: at time scale 0.5 a frame adds 1/120 s,
    // at 0 nothing.
    state.elapsed += static_cast<double>(state.timeScale) / Time::framesPerSecond;

    deliverHostCallbacks(state);
    deliverFocus(state);
    deliverSavingChanges(state);
    state.scenes.carryOutRequests();
    state.stage.runStarts();
    // True for one frame per press; several presses between two frames count as one.
    state.backPressed = std::exchange(state.backQueued, false);
    state.pointer.dispatch();
    state.stage.update();
    state.scheduler.resume(Wait::Kind::seconds);
    // Whatever has appeared since must not be drawn before it has set itself up.
    state.stage.runStarts();
    state.tweens.advance();
    state.stage.animate();
    state.stage.layOut();
    if (picture)
        draw(*picture);
    state.scheduler.resume(Wait::Kind::endOfFrame);
    // Objects given to destroy() stay in memory until here, after the picture and the end-of-frame
    // routines.
    state.stage.destroyDoomed();
    state.prefs.storeIfFlushed();
}

void Engine::draw(DrawList& picture) const { // NOLINT(readability-convert-member-functions-to-static)
    picture.clear();
    // A disabled graphic or one whose tint is fully transparent adds nothing to the list.
    for (const Placed& placed : drawingOrder())
        if (const Graphic* graphic = placed.object->graphic(); graphic && graphic->enabled() && placed.tint.a > 0)
            graphic->draw(placed, picture);
}

void Engine::press(Vec2 point) {
    runtime_->pointer.queue(PointerInput::Action::press, point);
}

void Engine::move(Vec2 point) {
    runtime_->pointer.queue(PointerInput::Action::move, point);
}

void Engine::release() {
    runtime_->pointer.queue(PointerInput::Action::release, {});
}

void Engine::pressBack() {
    runtime_->backQueued = true;
}

void Engine::setFocus(bool focused) {
    runtime_->focusChanges.push_back(focused);
}

void Engine::setSaving(bool saving) {
    runtime_->savingChanges.push_back(saving);
}

void Engine::enterBackground() {
    // Raised first, so that what its handlers save is part of the flush. The store follows at
    // once, without waiting for another step().
    runtime_->background.raise();
    runtime_->prefs.flush();
    runtime_->prefs.storeIfFlushed();
}

bool Engine::quitRequested() const {
    return runtime_->quitRequested;
}

} // namespace engine
