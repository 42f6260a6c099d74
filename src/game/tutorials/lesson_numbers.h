#pragma once

#include "game/tutorials/lesson_script.h"

#include <string>
#include <vector>

namespace game {

/// Where a section of a lesson stands on its lesson's counter, as its table numbers it.
struct SectionNumbers {
    Lesson lesson = Lesson::lobby;
    /// Its place in its lesson's table, counted from 1.
    int place = 0;
    /// Where it begins, in words.
    std::string begins;
    int first = 0;
    int end = 0;
    /// The numbers of its steps, in their order.
    std::vector<int> steps;
    /// The places in `steps` of those that `resumes`.
    std::vector<std::size_t> resuming;
};

/// Gives each section and step of the script the number that its table means: `LessonSection::first` and `end`,
/// `LessonStep::number`, or else the one that its place gives it.
void numberSteps(LessonScript& script);
/// What the numbered script says of its sections' numbers.
std::vector<SectionNumbers> numbersOf(Lesson lesson, const LessonScript& script);

/// What is wrong in the numbers of sections that share a counter, in one lesson or in two: steps that do not rise,
/// two sections that hold the same number, and a section that begins where no other ends, so that the counter never
/// comes to it. Each message names the sections.
std::vector<std::string> collisions(const std::vector<SectionNumbers>& sections);

/// Where a counter of this lesson, read from the save, takes up again: at a step that `resumes`, if it stands from the
/// step before it to the step after it; otherwise where it stands.
int resumedAt(const std::vector<SectionNumbers>& sections, Lesson lesson, int saved);

} // namespace game
