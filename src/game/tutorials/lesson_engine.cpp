/*
 * Plays scripted lessons on an overlay, with at most one section running in each component. The
 * counter held in GuideManange picks the step, whose routine waits for its targets, shows light,
 * text and finger, and then watches that the step can still be done. Cues, taps and calls from the
 * game move the counter and start a new routine in place of the old one. A counter with no step in
 * the running section ends that section, and so does a step that stays impossible too long.
 */
#include "game/tutorials/lesson_engine.h"

#include "game/foundation/host/kv_platform.h"
#include "game/foundation/lessons/guide_manange.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/language.h"
#include "game/tutorials/overlay/lesson_overlay.h"

#include <algorithm>
#include <iterator>

namespace game {
namespace {

const Registered<LessonEngine> registered{"LessonEngine"};

/// How long a step may seem impossible before its section is given up.
constexpr float patienceSeconds = 1;
/// No customer takes this long to come, and no dish to cook.
constexpr float longestWaitSeconds = 40;
constexpr float enjoySeconds = 4;

bool isNamed(const StepTarget& target) {
    return !std::holds_alternative<std::monostate>(target);
}

bool isCustomer(const StepTarget& target) {
    const auto* name = std::get_if<LessonTarget>(&target);
    return name != nullptr && *name == LessonTarget::orderBubble;
}

bool endsDrag(const LessonStep& step) {
    return step.await == Await::drop || step.await == Await::hold || step.await == Await::serve;
}

bool needsHand(const LessonStep& step) {
    return step.await == Await::tap || step.await == Await::pickUp || endsDrag(step);
}

bool isInView(const Object* object) {
    return object != nullptr && object->shown() && canvasRect.contains(boundsOf(*object).centre());
}

const LessonStep* findStep(const LessonSection& section, int number) {
    const auto step = std::ranges::find(section.steps, number, &LessonStep::number);
    return step != section.steps.end() ? &*step : nullptr;
}

LessonOverlay::Touch touchAt(const LessonStep& step) {
    if (step.await == Await::serve)
        return LessonOverlay::Touch::everything;
    return needsHand(step) ? LessonOverlay::Touch::whatIsLit : LessonOverlay::Touch::nothing;
}

} // namespace

void LessonEngine::describe(Schema& schema) {
    schema.handler("clickBack", this, &LessonEngine::clickBack);
}

void LessonEngine::wake() {
    overlay_ = object().require<LessonOverlay>();
    writeScripts();
    for (const auto& [lesson, script] : scripts_)
        play(lesson);
    object().hide();
}

// The flag is shared by all lessons, so an idle component must leave it alone, or its end would
// switch off a lesson that another component is playing.
void LessonEngine::onDestroy() {
    if (section_ != nullptr)
        GuideManange::isDoGuide = false;
}

// Teaching a lesson twice replaces its script. section_ and shown_ point into the stored script,
// so this must not be called for a lesson while one of its sections runs.
void LessonEngine::teach(Lesson lesson, LessonScript script) {
    numberSteps(script);
    scripts_[lesson] = std::move(script);
}

std::vector<LessonEngine::Make>& LessonEngine::kinds() {
    // A local static is made on the first call, so lessons that register during static
    // initialisation can add to it in whatever order their files come.
    static std::vector<Make> all;
    return all;
}

std::vector<SectionNumbers> LessonEngine::writtenSections() {
    std::vector<SectionNumbers> all;
    for (const Make make : kinds()) {
        // Nothing here wakes this object, so overlay_ is unset while it writes its scripts.
        const std::unique_ptr<LessonEngine> lesson = make();
        lesson->writeScripts();
        for (const auto& [taught, script] : lesson->scripts_)
            std::ranges::move(numbersOf(taught, script), std::back_inserter(all));
    }
    return all;
}

// Rules held while loaded count first, then, for the running lesson, those of its script, section
// and step. A lesson that is not running can still hold a section's holdsBefore rules, provided
// that no lesson runs and the counter stands on that section's first number.
bool LessonEngine::holds(Lesson lesson, LessonRule rule) const {
    const auto among = [rule](const std::vector<LessonRule>& rules) { return std::ranges::count(rules, rule) > 0; };
    const auto script = scripts_.find(lesson);
    if (script == scripts_.end())
        return false;
    if (among(script->second.holdsWhileLoaded))
        return true;
    const int at = GuideManange::counterOf(lesson);
    if (isPlaying(lesson)) {
        const LessonStep* step = stepNumbered(at);
        return among(script->second.holds) || among(section_->holds) || (step != nullptr && among(step->holds));
    }
    return !GuideManange::isDoGuide && std::ranges::any_of(script->second.sections, [&](const LessonSection& section) {
        return section.first == at && among(section.holdsBefore);
    });
}

std::optional<bool> LessonEngine::hasReached(Lesson lesson, LessonMark mark) const {
    const auto script = scripts_.find(lesson);
    if (script == scripts_.end())
        return std::nullopt;
    for (const LessonSection& section : script->second.sections) {
        // The first step with the mark decides. If that is step 12, a counter of 11 gives false,
        // and 12 or more gives true, even in a later section.
        const auto step = std::ranges::find(section.steps, mark, &LessonStep::marks);
        if (step != section.steps.end())
            return GuideManange::counterOf(lesson) >= step->number;
    }
    return std::nullopt;
}

bool LessonEngine::beginsAtLevel(Lesson lesson, int level) const {
    const auto script = scripts_.find(lesson);
    return script != scripts_.end() && std::ranges::any_of(script->second.sections, [&](const LessonSection& section) {
               return section.level == level && section.first == GuideManange::counterOf(lesson);
           });
}

bool LessonEngine::beginsOnScreen(Lesson lesson, LessonScreen screen) const {
    const auto script = scripts_.find(lesson);
    if (script == scripts_.end())
        return false;
    const int at = GuideManange::counterOf(lesson);
    return std::ranges::any_of(script->second.sections, [&](const LessonSection& section) {
        const LessonStep* step = findStep(section, at);
        // A counter inside the section is enough if the step there resumes; otherwise it must
        // stand on the first number. The conditions that follow apply only where the table sets
        // them.
        return section.screen == screen && step != nullptr && (at == section.first || step->resumes) &&
               (!section.onlyIn || *section.onlyIn == lessons::ofSelectedRestaurant()) &&
               (!section.afterWon || GameBean::getShopBean(0).level_stars.at(*section.afterWon) > 0) &&
               (!section.beginsIf || section.beginsIf());
    });
}

void LessonEngine::forgetLeftSections(Lesson lesson, std::optional<LessonScreen> screen) {
    const auto script = scripts_.find(lesson);
    if (script == scripts_.end())
        return;
    int& at = GuideManange::counterOf(lesson);
    for (const LessonSection& section : script->second.sections) {
        // Both bounds are strict: for a section from 3 with an end of 8, counters 4 to 7 become 8,
        // while 3 stays because that section has yet to begin. The change is not saved here.
        if (section.leftCountsAsDone && section.screen == screen && at > section.first && at < section.end)
            at = section.end;
    }
}

int& LessonEngine::counter() const {
    return GuideManange::counterOf(type);
}

const LessonStep* LessonEngine::stepNumbered(int number) const {
    return findStep(*section_, number);
}

const LessonStep* LessonEngine::beside(const LessonStep& step, std::ptrdiff_t by) const {
    // The place comes from pointer arithmetic, so the step must be an element of the running
    // section's own table, not a copy. With -1, index 2 leads to index 1, and index 0 to nullptr.
    const std::ptrdiff_t place = &step - section_->steps.data() + by;
    const bool isIn = place >= 0 && place < std::ssize(section_->steps);
    return isIn ? &section_->steps[static_cast<std::size_t>(place)] : nullptr;
}

const LessonStep& LessonEngine::aimOf(const LessonStep& step) const {
    // A step that ends a drag must have another before it in its section, since beside() gives
    // nullptr at the start and the result is dereferenced.
    return endsDrag(step) ? *beside(step, -1) : step;
}

Object* LessonEngine::find(const StepTarget& wanted) const {
    if (const auto* fixed = std::get_if<Handle<Object>>(&wanted))
        return fixed->get();
    if (const auto* name = std::get_if<LessonTarget>(&wanted))
        return target(*name);
    const auto* lookUp = std::get_if<std::function<Object*()>>(&wanted);
    return lookUp != nullptr ? (*lookUp)() : nullptr;
}

// Moving through a section.

void LessonEngine::beginSection(Lesson lesson) {
    const std::vector<LessonSection>& sections = scripts_.at(lesson).sections;
    // Any step of a section matches, not just its first, so a section can be taken up in its
    // middle. A counter on a number that no step has begins nothing.
    const auto section = std::ranges::find_if(sections, [lesson](const LessonSection& candidate) {
        return findStep(candidate, GuideManange::counterOf(lesson)) != nullptr;
    });
    if (section_ != nullptr || section == sections.end())
        return;
    // This is set before the calls below, since counter() and script() both read it.
    type = lesson;
    section_ = &*section;
    GuideManange::isDoGuide = true;
    // Up at once, though still clear, so that the player cannot walk away from under the first step.
    object().show();
    setDim(false);
    startStep();
}

void LessonEngine::nextStep(Lesson lesson) {
    const LessonStep* left = isPlaying(lesson) ? stepNumbered(counter()) : nullptr;
    if (left == nullptr)
        return;
    if (left->after)
        left->after();
    // The counter passes over the numbers that the table skips, so what is saved and reported as the step is left is
    // the last of them, one below the step that comes next.
    const LessonStep* reached = beside(*left, 1);
    // With steps 3 and 7, leaving 3 sets the counter to 6, and the increment below brings it to 7.
    // After the last step the section's end is used instead, so startStep finds no step and ends
    // the section.
    counter() = (reached != nullptr ? reached->number : section_->end) - 1;
    if (left->saves == Saves::onLeaving)
        GuideManange::saveGuideData();
    if (script().sendsStatistics)
        KVPlatform::StatisticsCustomEvent(fmt::format("guide_{}", counter()));

    ++counter();
    if (reached != nullptr && reached->saves == Saves::onArrival)
        GuideManange::saveGuideData();
    startStep();
}

void LessonEngine::backStep(Lesson lesson) {
    const LessonStep* step = isPlaying(lesson) ? stepNumbered(counter()) : nullptr;
    // Only the second half of a drag can be taken back, to the step in which the object is picked
    // up; elsewhere the call does nothing.
    if (step == nullptr || !endsDrag(*step))
        return;
    counter() = aimOf(*step).number;
    startStep();
}

bool LessonEngine::hear(Lesson lesson, Cue cue, Object* subject) {
    if (section_ == nullptr)
        return beginOnCue(lesson, cue, subject);
    const LessonStep* step = isPlaying(lesson) ? stepNumbered(counter()) : nullptr;
    if (step == nullptr)
        return false;
    if (step->endsOn == cue) {
        if (step->keeps && subject != nullptr)
            setTarget(*step->keeps, *subject);
        if (step->endsAfterPause)
            nextStepAfterPause(lesson);
        else
            nextStep(lesson);
        return true;
    }
    if (step->backOn == cue) {
        backStep(lesson);
        return true;
    }
    return false;
}

bool LessonEngine::beginOnCue(Lesson lesson, Cue cue, Object* subject) {
    const auto script = scripts_.find(lesson);
    if (script == scripts_.end())
        return false;
    const std::vector<LessonSection>& sections = script->second.sections;
    const auto section = std::ranges::find_if(sections, [&](const LessonSection& candidate) {
        // Unlike beginSection, a cue does not take up a section left in its middle, as the counter
        // must stand on the first number.
        return candidate.beginsOn == cue && candidate.first == GuideManange::counterOf(lesson) &&
               mayBeginOnCue(candidate);
    });
    if (section == sections.end())
        return false;
    if (const std::optional<LessonTarget> kept = section->keeps; kept && subject != nullptr)
        setTarget(*kept, *subject);
    beginSection(lesson);
    return isPlaying(lesson);
}

void LessonEngine::nextStepAfterPause(Lesson lesson) {
    if (!isPlaying(lesson))
        return;
    // Without this, the routine of the finished step could give up the section during the pause.
    // Clearing shown_ makes taps on the overlay do nothing, but the counter names this step until
    // the pause ends.
    stopRoutines();
    shown_ = nullptr;
    overlay_->clear();
    setDim(false);
    startRoutine(endStepAfter(enjoySeconds));
}

Routine LessonEngine::endStepAfter(float pause) {
    co_await seconds(pause);
    nextStep(type);
}

void LessonEngine::clickBack() {
    if (shown_ == nullptr || secondsShown_ < shown_->deafFor)
        return;
    // The first tap completes text that is still being typed, and the next one leaves a reading
    // step. Other steps wait for their own action.
    if (overlay_->bubble().isTyping())
        overlay_->bubble().finishTyping();
    else if (shown_->await == Await::reading)
        nextStep(type);
}

void LessonEngine::giveUp() {
    Log::warning("A lesson was cut short at step {}", counter());
    endSection();
}

void LessonEngine::endSection() {
    // Emptied first, so that onSectionEnd finds no section running and may begin another. type
    // stays, which keeps counter() on the lesson that has just ended.
    const LessonSection& section = *std::exchange(section_, nullptr);
    shown_ = nullptr;
    // A section that is given up jumps here too: cut short at step 4 with an end of 8, it leaves
    // the counter at 8.
    counter() = section.end;
    GuideManange::isDoGuide = false;
    overlay_->clear();
    object().hide();
    if (section.saves)
        GuideManange::saveGuideData();
    onSectionEnd();
}

// One step.

void LessonEngine::startStep() {
    // The old routine has to stop first, or its loop would go on watching the step just left and
    // could give up the section.
    stopRoutines();
    shown_ = nullptr;
    overlay_->allow(LessonOverlay::Touch::nothing);
    if (const LessonStep* step = stepNumbered(counter()))
        startRoutine(doGuideStep(step));
    else
        endSection();
}

Routine LessonEngine::doGuideStep(const LessonStep* step) {
    // A step that follows at once replaces the picture instead, which spares the screen a flicker.
    const float pause = script().pause + step->delay;
    if (pause > 0)
        overlay_->clear();
    co_await seconds(pause);
    if (step->before)
        step->before();
    // A skip step exists for its hooks: before() has just run, and nextStep runs after() and
    // starts the following step, so nothing is shown.
    if (step->await == Await::skip) {
        nextStep(type);
        co_return;
    }

    const bool awaitsCustomer = isCustomer(step->target) || isCustomer(step->to);
    for (float waited = 0; !isReady(*step); waited += Time::frameSeconds) {
        if (waited > (awaitsCustomer ? longestWaitSeconds : patienceSeconds)) {
            giveUp();
            co_return;
        }
        overlay_->clear();
        co_await nextFrame();
    }

    show(*step);
    const float lightsAfter = step->lightsAfter;
    if (lightsAfter > 0) {
        co_await seconds(lightsAfter);
        light(*step);
    }
    // stuck returns to 0 in each frame in which the step can go on, so it takes an unbroken second
    // of trouble to end the section. Success has no exit here: leaving the step stops the routine.
    // secondsShown_ counts in this loop and so leaves out the lightsAfter delay.
    for (float stuck = 0; stuck < patienceSeconds; secondsShown_ += Time::frameSeconds) {
        stuck = canGoOn(*step) ? 0 : stuck + Time::frameSeconds;
        showFinger(*step);
        co_await nextFrame();
    }
    giveUp();
}

bool LessonEngine::isReady(const LessonStep& step) const {
    const auto isThere = [this](const StepTarget& wanted) { return !isNamed(wanted) || isInView(find(wanted)); };
    // What is being carried may be anywhere, and once it is served its customer may still want more.
    if (endsDrag(step))
        return isThere(aimOf(step).to);
    return isThere(step.target) && isThere(step.to) && isThere(step.behind) && (!step.possible || step.possible());
}

bool LessonEngine::canGoOn(const LessonStep& step) const {
    if (!isReady(step) || !allows(step))
        return false;
    switch (step.await) {
    // This turns false after 40 seconds, and the second of patience in doGuideStep then ends the
    // section at about 41.
    case Await::waiting: return secondsShown_ < longestWaitSeconds;
    case Await::tap: return find(step.target)->interactable();
    case Await::drop:
    // Releasing the pointer does not end the section at once: the game has about a second to
    // report a drop or a miss.
    case Await::hold: return Pointer::isDown();
    default: return true;
    }
}

void LessonEngine::show(const LessonStep& step) {
    shown_ = &step;
    secondsShown_ = 0;
    setDim(step.dim);
    overlay_->allow(touchAt(step));
    if (step.lightsAfter == 0)
        light(step);

    Object* pointedAt = step.finger != FingerShows::never ? find(step.target) : nullptr;
    // The second step of a drag leaves the finger's aim as the step before it set it.
    if (!endsDrag(step))
        overlay_->finger().aim(pointedAt, find(step.to), step.mirrored);
    showText(step);
}

std::array<Object*, 3> LessonEngine::litBy(const LessonStep& step) const {
    const LessonStep& aim = aimOf(step);
    // The destination is lit only in the second step of a drag; until then the last place is
    // nullptr.
    return {find(aim.target), find(aim.behind), endsDrag(step) ? find(aim.to) : nullptr};
}

void LessonEngine::light(const LessonStep& step) {
    const auto [target, behind, end] = litBy(step);
    overlay_->light(target, {behind, end});
    if (step.whenLit)
        step.whenLit();
}

void LessonEngine::setDim(bool dim) {
    if (!script().keepsMask)
        overlay_->setDim(dim);
}

void LessonEngine::showText(const LessonStep& step) {
    SpeechBubble& bubble = overlay_->bubble();
    if (step.bubble)
        bubble.prefer(*step.bubble);
    if (step.text == LessonStep::noText) {
        bubble.object().hide();
        return;
    }
    // sameText keeps the words already in the bubble and goes straight on to placing it.
    if (step.text != LessonStep::sameText) {
        const auto& [chinese, english] = script().texts.at(static_cast<std::size_t>(step.text));
        bubble.say(localized(chinese, english), isPelloraBeside(step), step.await == Await::reading);
    }
    // The targets may not be lit yet, but the bubble must already keep out of their way.
    if (!endsDrag(step)) {
        const auto [target, behind, end] = litBy(step);
        overlay_->placeBubble({target, behind, end, find(step.inSight)});
    }
}

bool LessonEngine::isPelloraBeside(const LessonStep& step) const {
    // The range ends just past this step, so its own hidesPellora counts too and lasts to the
    // section's end, whereas sparesPellora concerns this step alone.
    return !step.sparesPellora && std::none_of(section_->steps.data(), &step + 1,
                                               [](const LessonStep& passed) { return passed.hidesPellora; });
}

void LessonEngine::showFinger(const LessonStep& step) {
    LessonFinger& finger = overlay_->finger();
    // The finger waits until the text is typed out, while a negative text gives it nothing to wait
    // for.
    const bool isDue = needsHand(step) && (step.text < 0 || !overlay_->bubble().isTyping());
    if (endsDrag(step) && !Pointer::isDown())
        finger.object().hide();
    else if (isDue || step.finger == FingerShows::atOnce)
        finger.show(step.await == Await::hold);
}

} // namespace game
