#pragma once

#include "game/tutorials/lesson_component.h"
#include "game/tutorials/lesson_numbers.h"
#include "game/tutorials/lesson_script.h"

#include <array>
#include <memory>

namespace game {

class LessonOverlay;

/// Plays lesson scripts on the overlay of its object. It never traps the player: a step waits for targets that are
/// still to come, and a section whose step cannot be done ends as if it had been finished.
class LessonEngine : public LessonComponent {
public:
    void describe(Schema& schema) override;

    void beginSection(Lesson lesson) override;
    void nextStep(Lesson lesson) override;
    void backStep(Lesson lesson) override;
    void nextStepAfterPause(Lesson lesson) override;
    bool hear(Lesson lesson, Cue cue, Object* subject) override;
    bool beginsAtLevel(Lesson lesson, int level) const override;
    bool beginsOnScreen(Lesson lesson, LessonScreen screen) const override;
    void forgetLeftSections(Lesson lesson, std::optional<LessonScreen> screen) override;
    bool holds(Lesson lesson, LessonRule rule) const override;
    std::optional<bool> hasReached(Lesson lesson, LessonMark mark) const override;
    /// A tap on the overlay.
    void clickBack();

    /// The sections of every lesson, numbered as their tables say, for the start-up, which reads the save before any
    /// scene has a lesson. Each kind of lesson writes its scripts once more, on an object of its own, for this.
    static std::vector<SectionNumbers> writtenSections();

    using Make = std::unique_ptr<LessonEngine> (*)();
    /// The kinds of lesson that `RegisteredLesson` has made known.
    static std::vector<Make>& kinds();

protected:
    /// Calls teach() for each of its scripts. The scene's fields are set by then, but for `writtenSections`, which
    /// reads only the numbers.
    virtual void writeScripts() = 0;
    void teach(Lesson lesson, LessonScript script);

    /// Whether the game still lets the player do a step whose targets are all there.
    virtual bool allows(const LessonStep& /*step*/) const { return true; }
    /// Whether the section may begin now on the cue that it begins on.
    virtual bool mayBeginOnCue(const LessonSection& /*section*/) const { return true; }
    /// A section is over, whether it was finished or cut short.
    virtual void onSectionEnd() {}

    Object* find(const StepTarget& wanted) const;

private:
    void wake() override;
    void onDestroy() override;

    bool isPlaying(Lesson lesson) const { return section_ != nullptr && lesson == type; }
    const LessonScript& script() const { return scripts_.at(type); }
    int& counter() const;
    const LessonStep* stepNumbered(int number) const;
    /// The step so many places after this one in the running section (before it, if negative); none past its ends.
    const LessonStep* beside(const LessonStep& step, std::ptrdiff_t by) const;
    /// Begins the section of `lesson` that this cue begins where the counter stands, if there is one.
    bool beginOnCue(Lesson lesson, Cue cue, Object* subject);
    /// The step that names the targets: a drag's second step takes those of its first.
    const LessonStep& aimOf(const LessonStep& step) const;

    void startStep();
    Routine doGuideStep(const LessonStep* step);
    Routine endStepAfter(float pause);
    bool isReady(const LessonStep& step) const;
    bool canGoOn(const LessonStep& step) const;
    void show(const LessonStep& step);
    /// What the step lights: its target, what lies behind it, and where a drag ends.
    std::array<Object*, 3> litBy(const LessonStep& step) const;
    void light(const LessonStep& step);
    void setDim(bool dim);
    void showText(const LessonStep& step);
    /// Pellora comes with each section and stays until a step of it sends her away.
    bool isPelloraBeside(const LessonStep& step) const;
    void showFinger(const LessonStep& step);
    void giveUp();
    void endSection();

    Handle<LessonOverlay> overlay_;
    std::map<Lesson, LessonScript> scripts_;
    /// The script that is being played, or was played last.
    Lesson type = Lesson::lobby;
    const LessonSection* section_ = nullptr;
    /// The step on the screen; none between two steps.
    const LessonStep* shown_ = nullptr;
    float secondsShown_ = 0;
};

/// Makes a lesson known to scenes, and its tables to `LessonEngine::writtenSections`. One stands in each lesson's file.
template <class T>
struct RegisteredLesson : Registered<T> {
    explicit RegisteredLesson(const char* name) noexcept : Registered<T>(name) {
        LessonEngine::kinds().push_back([]() -> std::unique_ptr<LessonEngine> { return std::make_unique<T>(); });
    }
};

} // namespace game
