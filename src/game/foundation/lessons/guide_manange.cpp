/*
 * Holds the lessons' step counters and carries them to and from the save. One table pairs each
 * save key with the live counter and the lesson it stands for, and reading, writing and finishing
 * all walk that table. A read works in layers, each over the one before: the saved numbers, then
 * the lessons' resume rule, then the build switches.
 */
#include "game/foundation/lessons/guide_manange.h"

#include "engine/core/log.h"
#include "game/foundation/player/saved_group.h"
#include "game/foundation/startup/build_switches.h"

#include <array>

namespace game {
namespace {

struct Counter {
    const char* key;
    int* value;
    /// The lesson that it counts, or one of them.
    Lesson lesson;
};

// `Lesson::truck` has no row because it shares `guideIndex` with the lobby, so the resume rule is
// asked about that counter as `Lesson::lobby`.
constexpr std::array<Counter, 8> counters = {{
    {"guideIndex", &GuideManange::guideIndex, Lesson::lobby},
    {"guide2Index", &GuideManange::guide2Index, Lesson::barbecue},
    {"guide3Index", &GuideManange::guide3Index, Lesson::iceCream},
    {"guide4Index", &GuideManange::guide4Index, Lesson::duck},
    {"guide5Index", &GuideManange::guide5Index, Lesson::japanese},
    {"guide6Index", &GuideManange::guide6Index, Lesson::thai},
    {"guideBurntIndex", &GuideManange::guideBurntIndex, Lesson::burntTip},
    {"guideGoldIndex", &GuideManange::guideGoldIndex, Lesson::goldTip},
}};

SavedGroup savedCounters() {
    SavedGroup group;
    for (const Counter& counter : counters) {
        group.number(counter.key, *counter.value, {0, GuideManange::finished});
    }
    return group;
}

void finishAll() {
    for (const Counter& counter : counters) {
        *counter.value = GuideManange::finished;
    }
}

} // namespace

// Returns the live counter, so assigning to the result moves the lesson. A value without a case
// falls through to `guideIndex`, like the truck and the lobby.
int& GuideManange::counterOf(Lesson lesson) {
    switch (lesson) {
    case Lesson::barbecue: return guide2Index;
    case Lesson::iceCream: return guide3Index;
    case Lesson::duck: return guide4Index;
    case Lesson::japanese: return guide5Index;
    case Lesson::thai: return guide6Index;
    case Lesson::burntTip: return guideBurntIndex;
    case Lesson::goldTip: return guideGoldIndex;
    case Lesson::truck:
    case Lesson::lobby: break;
    }
    return guideIndex;
}

void GuideManange::readGuideSave() {
    savedCounters().read();
    for (const Counter& counter : counters) {
        *counter.value = lessons::resumedStep(counter.lesson, *counter.value);
    }
    // The switches come last because the resume rule could otherwise change the 100 that they set.
    // That 100 is set in memory only, until `saveGuideData` runs.
    if (!BuildSwitches::isShowGuide) {
        finishAll();
    }
    if (BuildSwitches::isSkipGuide1) {
        guideIndex = finished;
    }
}

void GuideManange::saveGuideData() {
    engine::Log::info("Guide Save !!");
    savedCounters().write();
}

void GuideManange::debugSetData() {
    finishAll();
    saveGuideData();
}

} // namespace game
