#pragma once

#include "game/foundation/lessons/lesson_cues.h"

namespace game {

/// The tutorial store ("guide manager"): the step that each lesson has reached.
class GuideManange {
public:
    /// The counter of a lesson that is switched off or skipped.
    static constexpr int finished = 100;

    /// The lobby lesson and the food truck's lesson take turns on this one counter.
    static inline int guideIndex = 0;
    static inline int guide2Index = 0;
    static inline int guide3Index = 0;
    static inline int guide4Index = 0;
    static inline int guide5Index = 0;
    static inline int guide6Index = 0;
    static inline int guideBurntIndex = 0;
    static inline int guideGoldIndex = 0;

    /// A lesson section or a tip is running.
    static inline bool isDoGuide = false;

    static int& counterOf(Lesson lesson);

    static void readGuideSave();
    /// Writes the counters; they reach the disk with the next flush.
    static void saveGuideData();
    /// Marks every lesson finished.
    static void debugSetData();
};

} // namespace game
