/*
 * Checks how lesson steps get their numbers, how sections that share a counter are kept apart, and
 * where a saved number resumes. Small sections are built by hand, numbered by numberSteps() and
 * flattened by numbersOf(), and the result goes to collisions() or resumedAt(). One test does the
 * same with the sections that the game itself uses. A section's end is the number after its last
 * step, so the next one on the counter has to begin exactly there.
 */
#include "game/tutorials/lesson_engine.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <ranges>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A section of so many steps that waits for taps, numbered by place unless `numbers` says otherwise.
LessonSection section(int first, int steps, const std::vector<std::pair<std::size_t, int>>& numbers = {}) {
    // A `first` of -1 leaves the start open: the section then begins where the one before it ends.
    LessonSection written{.first = first, .screen = LessonScreen::restaurant};
    written.steps.resize(static_cast<std::size_t>(steps));
    // The place counts from 0, and at() throws if a test names a step that the section does not
    // have.
    for (const auto& [place, number] : numbers)
        written.steps.at(place).number = number;
    return written;
}

// Each lesson is numbered on its own, so nothing here moves a section out of the way of another
// lesson's. Such clashes are left for collisions() to report.
std::vector<SectionNumbers> numbered(const std::vector<std::pair<Lesson, std::vector<LessonSection>>>& lessons) {
    std::vector<SectionNumbers> all;
    for (const auto& [lesson, sections] : lessons) {
        LessonScript script{.sections = sections};
        numberSteps(script);
        std::ranges::move(numbersOf(lesson, script), std::back_inserter(all));
    }
    return all;
}

TEST(LessonNumbers, NoTwoSectionsOfTheGameCollideOnACounter) {
    const std::vector<SectionNumbers> sections = LessonEngine::writtenSections();
    EXPECT_THAT(collisions(sections), IsEmpty());
    // The largest end is taken over all the truck's sections, so their order in the list does not
    // matter.
    const auto truckEnd = std::ranges::max(
        sections | std::views::filter([](const SectionNumbers& written) { return written.lesson == Lesson::truck; }) |
        std::views::transform(&SectionNumbers::end));
    EXPECT_EQ(truckEnd, 47) << "the food truck's lesson and the lobby's are through together";
}

TEST(LessonNumbers, NumbersStepsByPlaceOverTheGapsThatTheTableLeaves) {
    // The second step is given 5, so the third follows with 6 and the section ends at 7. The open
    // section after it begins at 7.
    const std::vector<SectionNumbers> sections = numbered({{Lesson::duck, {section(0, 3, {{1, 5}}), section(-1, 2)}}});
    EXPECT_THAT(sections.at(0).steps, ElementsAre(0, 5, 6));
    EXPECT_EQ(sections.at(0).end, 7);
    EXPECT_EQ(sections.at(1).first, 7);
    EXPECT_THAT(collisions(sections), IsEmpty());
}

struct Collision {
    const char* what;
    std::vector<std::pair<Lesson, std::vector<LessonSection>>> lessons;
    // Empty when the lessons may stand side by side.
    std::vector<std::string> faults;
};

class LessonCollisions : public testing::TestWithParam<Collision> {};

TEST_P(LessonCollisions, NameBothSections) {
    // Compares the whole list, so wording, order and number of the faults all count.
    EXPECT_EQ(collisions(numbered(GetParam().lessons)), GetParam().faults);
}

INSTANTIATE_TEST_SUITE_P(
    , LessonCollisions,
    testing::Values(
        Collision{"AStepAddedAtTheEndOfTheLobbysLastSection",
                  {{Lesson::lobby, {section(0, 2), section(44, 3)}}, {Lesson::truck, {section(2, 42), section(46, 1)}}},
                  {"lobby section 2 (on the restaurant screen, 44 to 46) runs on to 46, into truck section 2 (on the "
                   "restaurant screen, 46), which begins at 46",
                   "truck section 2 (on the restaurant screen, 46) begins at 46, but lobby section 2 (on the "
                   "restaurant screen, 44 to 46), the section before it, ends at 47"}},
        Collision{"AStepTakenFromTheEndOfTheLobbysLastSection",
                  {{Lesson::lobby, {section(0, 2), section(44, 1)}}, {Lesson::truck, {section(2, 42), section(46, 1)}}},
                  {"truck section 2 (on the restaurant screen, 46) begins at 46, but lobby section 2 (on the "
                   "restaurant screen, 44), the section before it, ends at 45"}},
        Collision{"StepsThatDoNotRise",
                  {{Lesson::thai, {section(0, 3, {{2, 1}})}}},
                  {"thai section 1 (on the restaurant screen, 0 to 1): its step 3 is numbered 1, which is not past "
                   "the step before it"}},
        Collision{
            "TwoLessonsApartNeverCollide",
            {{Lesson::duck, {section(0, 4)}}, {Lesson::thai, {section(0, 4)}}, {Lesson::burntTip, {section(0, 2)}}},
            {}}),
    [](const auto& info) { return info.param.what; });

TEST(LessonNumbers, ASaveBesideAResumingStepTakesUpThereOnItsCounter) {
    // The steps are numbered 20, 21, 22, 23 and 25, and the one numbered 23 resumes.
    LessonSection kitchen = section(20, 5, {{4, 25}});
    kitchen.steps.at(3).resumes = true;
    const std::vector<SectionNumbers> sections = numbered({{Lesson::lobby, {section(0, 20), kitchen}}});
    // The steps on both sides of 23 lead to it, and so does 24, a number in the gap that no step
    // has. 21 is too far before it and 26 is past the end, so both stay as they are.
    for (const auto& [saved, resumed] : {std::pair{21, 21}, {22, 23}, {23, 23}, {24, 23}, {25, 23}, {26, 26}}) {
        EXPECT_EQ(resumedAt(sections, Lesson::lobby, saved), resumed) << saved;
        EXPECT_EQ(resumedAt(sections, Lesson::truck, saved), resumed) << "the truck's lesson shares the counter";
        // The duck's lesson has a counter of its own, so the lobby's resuming step must not touch
        // it.
        EXPECT_EQ(resumedAt(sections, Lesson::duck, saved), saved);
    }
}

} // namespace
} // namespace game
