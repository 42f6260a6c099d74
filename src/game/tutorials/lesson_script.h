#pragma once

#include "game/foundation/lessons/lesson_cues.h"
#include "game/prelude.h"

#include <functional>
#include <limits>
#include <optional>
#include <variant>

namespace game {

/// The screens, out of a level, on which a section of the lobby lesson may begin.
enum class LessonScreen {
    /// The town, as it opens.
    town,
    /// The screen of a restaurant, with its levels, upgrades, tasks and waiters.
    restaurant,
};

/// Something that a step lights up: nothing, an object of the scene, one that a hook hands over, or one to look up.
using StepTarget = std::variant<std::monostate, Handle<Object>, LessonTarget, std::function<Object*()>>;

/// What a step waits for. A hook ends each of them but `reading` and `skip`.
enum class Await {
    /// A tap anywhere, once the text is complete.
    reading,
    /// A tap on the target.
    tap,
    /// Something that happens by itself; the player can touch nothing.
    waiting,
    /// A press on the target, while the finger shows the way to `to`.
    pickUp,
    /// The end of the drag that the step before began, whose target and `to` it takes over.
    drop,
    /// The same for something that is to be held over `to`.
    hold,
    /// The same for a dish on its way to a customer: the mask lets the pointer through.
    serve,
    /// Nothing: the step ends at once.
    skip,
};

/// When the finger appears. As usual, that is when the text is complete, and never at a `reading` or `waiting` step.
enum class FingerShows { asUsual, atOnce, never };

/// When a step in the middle of a section saves the counters.
enum class Saves { never, onArrival, onLeaving };

/// All that the screen shows at one step; nothing but the bubble's place is left over from the step before.
struct LessonStep {
    static constexpr int noText = -1;
    /// The bubble stays as the step before left it.
    static constexpr int sameText = -2;
    static constexpr float throughout = std::numeric_limits<float>::infinity();
    static constexpr int byPlace = -1;

    /// The lesson's counter while the step is up: by default its place in the section, counted on from the section's
    /// first number.
    int number = byPlace;
    Await await = Await::reading;
    /// What happens in the game that ends the step, beside what `await` ends by itself.
    std::optional<Cue> endsOn{};
    /// What sends a drag's second step back to its first.
    std::optional<Cue> backOn{};
    /// The object of the cue that ends the step, kept under this name for the steps that follow.
    std::optional<LessonTarget> keeps{};
    /// A save that stands anywhere from the step before this one to the step after it takes up again here when the
    /// game starts: those steps are one moment with this one on the screen. In the lobby lesson, a section that was
    /// left at this step also takes up again here when its screen opens.
    bool resumes = false;
    /// The cue ends the step only after a pause in which the player can enjoy what happened.
    bool endsAfterPause = false;
    /// What the lesson changes in play while the step is up, beside what its section and script change.
    std::vector<LessonRule> holds{};
    /// The screens may ask whether the lesson has come as far as this step.
    std::optional<LessonMark> marks{};
    int text = noText;
    StepTarget target{};
    StepTarget to{};
    /// Lit as well, beneath the target.
    StepTarget behind{};
    /// Where what the step makes appears, which the bubble leaves in sight.
    StepTarget inSight{};
    /// Where the bubble would like to be. It gives way to the targets and the finger.
    std::optional<Vec2> bubble{};
    bool dim = true;
    FingerShows finger = FingerShows::asUsual;
    bool mirrored = false;
    /// Pellora steps away here, and is not back before the next section.
    bool hidesPellora = false;
    /// Pellora sits out this step alone, which leaves her no room; she is back at the next.
    bool sparesPellora = false;
    /// Seconds before the step appears, beyond the script's pause.
    float delay = 0;
    /// Seconds from the start of the text to the lighting of the targets, so that the player reads before looking.
    float lightsAfter = 0;
    /// Seconds for which a tap does not hurry the text.
    float deafFor = 0;
    Saves saves = Saves::never;
    /// Runs before the targets are looked for, each time the step is set up.
    std::function<void()> before{};
    /// Runs when the targets light up, which may be a moment after the text begins.
    std::function<void()> whenLit{};
    /// Runs when the step has been done.
    std::function<void()> after{};
    /// Whether the player can do what is asked, if having the targets is not enough.
    std::function<bool()> possible{};
};

/// The second step of a drag that ends on what the first step points to, and goes back to it on a miss; `step` says
/// what else it holds.
inline LessonStep dropping(LessonStep step = {}) {
    step.await = Await::drop;
    step.endsOn = Cue::dropped;
    step.backOn = Cue::missed;
    return step;
}

/// The second step of a drag that takes a dish to the customer, who pays for it; a miss goes back to the first step.
inline LessonStep serving(LessonStep step = {}) {
    step.await = Await::serve;
    step.endsOn = Cue::paid;
    step.backOn = Cue::missed;
    return step;
}

/// A run of steps that is played in one go.
struct LessonSection {
    static constexpr int byPlace = -1;

    /// The counter's value at its first step: by default, where the section before it ends.
    int first = byPlace;
    /// In a restaurant's lesson: the level, counted from 0, at whose start the section begins.
    std::optional<int> level{};
    /// In the lobby lesson: the screen on whose opening the section begins,
    std::optional<LessonScreen> screen{};
    /// only on this restaurant's screen, if it points at what only that one has,
    std::optional<Lesson> onlyIn{};
    /// once the food truck's level with this index has been won,
    std::optional<int> afterWon{};
    /// and while this holds, if what it points at could do nothing.
    std::function<bool()> beginsIf{};
    /// What happens in the game that begins the section, while its counter stands at the section's first step.
    std::optional<Cue> beginsOn{};
    /// The object of that cue, kept under this name for the section's steps.
    std::optional<LessonTarget> keeps{};
    /// In a restaurant's lesson: a cue begins the section in a challenge as well, whose orders it does not rely on.
    bool inChallenges = false;
    /// A section left in its middle counts as done when its screen opens again, or for a restaurant's lesson when a
    /// level opens, instead of resuming where its steps saved it.
    bool leftCountsAsDone = false;
    /// The counter's value once it is through: by default, one past its last step.
    int end = byPlace;
    std::vector<LessonStep> steps;
    bool saves = true;
    /// What the lesson changes in play while the section runs.
    std::vector<LessonRule> holds{};
    /// What it changes while its counter stands at the section's first step, before the section begins.
    std::vector<LessonRule> holdsBefore{};
};

struct LessonText {
    const char* chinese;
    const char* english;
};

/// One lesson or tip: its texts, its steps, and the few ways in which lessons differ.
struct LessonScript {
    std::vector<LessonText> texts;
    std::vector<LessonSection> sections;
    /// Seconds between two steps.
    float pause = 0;
    /// The mask keeps the colour that its scene gives it, whatever the steps say.
    bool keepsMask = false;
    bool sendsStatistics = false;
    /// What the lesson changes in play whenever one of its sections runs.
    std::vector<LessonRule> holds{};
    /// What it changes for as long as its scene is loaded, whether it runs or not.
    std::vector<LessonRule> holdsWhileLoaded{};
};

} // namespace game
