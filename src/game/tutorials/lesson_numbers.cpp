/*
 * Gives lesson steps their counter values, checks those values for collisions, and moves a saved
 * counter to the step where play takes up again. numberSteps fills in a script in place, and
 * numbersOf then copies the outcome into SectionNumbers, so it has to run second. A saved counter
 * comes in through the hook set during static initialisation; its first call gathers and checks
 * the sections of all lessons, and later calls reuse them. Lessons can share a counter, so
 * checking and resuming both go by counter, not by lesson.
 */
#include "game/tutorials/lesson_numbers.h"

#include "game/foundation/lessons/guide_manange.h"
#include "game/tutorials/lesson_engine.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

const char* nameOf(Lesson lesson) {
    // The enumerator's value is the index, so the order here must follow that of Lesson. A value
    // past the end makes at() throw.
    constexpr std::array names{"truck", "barbecue", "iceCream", "duck",   "japanese",
                               "thai",  "lobby",    "burntTip", "goldTip"};
    return names.at(static_cast<std::size_t>(lesson));
}

std::string beginningOf(const LessonSection& section) {
    // Levels are stored from 0 but named from 1: level 4 reads as "at level 5".
    if (section.level)
        return fmt::format("at level {}", *section.level + 1);
    if (section.screen) {
        const char* screen = *section.screen == LessonScreen::town ? "the town" : "the restaurant screen";
        return section.afterWon ? fmt::format("on {} once level {} is won", screen, *section.afterWon + 1)
                                : fmt::format("on {}", screen);
    }
    return "on its cue";
}

/// The section as a message names it: "lobby section 4 (on the restaurant screen, 44 to 45)".
std::string nameOf(const SectionNumbers& section) {
    const std::string numbers = section.steps.empty() ? fmt::format("at {}", section.first)
                                : section.steps.size() == 1
                                    ? fmt::format("{}", section.first)
                                    : fmt::format("{} to {}", section.steps.front(), section.steps.back());
    return fmt::format("{} section {} ({}, {})", nameOf(section.lesson), section.place, section.begins, numbers);
}

// Compares the addresses of the counters, not their values: two separate counters that both stand
// at 0 are not shared.
bool shareCounter(Lesson one, Lesson other) {
    return &GuideManange::counterOf(one) == &GuideManange::counterOf(other);
}

/// What is wrong inside one section.
void checkSteps(const SectionNumbers& section, std::vector<std::string>& faults) {
    if (!section.steps.empty() && section.steps.front() != section.first)
        faults.push_back(fmt::format("{} begins at {}, but its first step is numbered {}", nameOf(section),
                                     section.first, section.steps.front()));
    for (std::size_t place = 1; place < section.steps.size(); ++place) {
        if (section.steps[place] <= section.steps[place - 1])
            faults.push_back(fmt::format("{}: its step {} is numbered {}, which is not past the step before it",
                                         nameOf(section), place + 1, section.steps[place]));
    }
    // A section without steps may end where it begins: with first 5, an end of 5 passes and an end
    // of 4 is reported.
    const int last = section.steps.empty() ? section.first - 1 : section.steps.back();
    if (section.end <= last)
        faults.push_back(fmt::format("{} ends at {}, not past its last step", nameOf(section), section.end));
}

/// What is wrong between the sections on one counter, given in the order in which they begin.
void checkCounter(const std::vector<const SectionNumbers*>& onCounter, std::vector<std::string>& faults) {
    for (std::size_t later = 0; later < onCounter.size(); ++later) {
        const SectionNumbers& section = *onCounter[later];
        // Looks at every earlier section, not just the neighbour, because a long one can run over
        // several. Since end is one past the last number, an end of 20 may meet a first of 20.
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const SectionNumbers& before = *onCounter[earlier];
            if (before.end > section.first)
                faults.push_back(fmt::format("{} runs on to {}, into {}, which begins at {}", nameOf(before),
                                             before.end - 1, nameOf(section), section.first));
        }
        // Another lesson's section may be the one that leads here, so the whole counter is
        // searched. 0 needs no predecessor.
        const bool isReached = section.first == 0 || std::ranges::any_of(onCounter, [&](const SectionNumbers* other) {
                                   return other->end == section.first;
                               });
        if (isReached)
            continue;
        if (later == 0)
            faults.push_back(fmt::format("{} begins at {}, where no section ends", nameOf(section), section.first));
        else
            faults.push_back(fmt::format("{} begins at {}, but {}, the section before it, ends at {}", nameOf(section),
                                         section.first, nameOf(*onCounter[later - 1]), onCounter[later - 1]->end));
    }
}

/// Every lesson's sections, read from their tables at the first call; what is wrong in them is logged then.
const std::vector<SectionNumbers>& allSections() {
    static const std::vector<SectionNumbers> all = [] {
        std::vector<SectionNumbers> sections = LessonEngine::writtenSections();
        // Faults are only logged; the sections are returned as they are.
        for (const std::string& fault : collisions(sections))
            Log::error("The lessons' numbers collide: {}", fault);
        return sections;
    }();
    return all;
}

int resumedFromTables(Lesson lesson, int saved) {
    return resumedAt(allSections(), lesson, saved);
}

// Only the function pointer is handed over during static initialisation. The tables are read
// later, when the hook is called, so this does not depend on lessons in other source files being
// registered first. The comma expression just gives the constant a value.
const bool resuming = (lessons::resumeSavesWith(&resumedFromTables), true);

} // namespace

void numberSteps(LessonScript& script) {
    int first = 0;
    for (LessonSection& section : script.sections) {
        if (section.first == LessonSection::byPlace) {
            // A number written on the first step also places its section, ahead of the running
            // count.
            const bool isFirstNumbered = !section.steps.empty() && section.steps.front().number != LessonStep::byPlace;
            section.first = isFirstNumbered ? section.steps.front().number : first;
        }
        int number = section.first;
        for (LessonStep& step : section.steps) {
            if (step.number == LessonStep::byPlace)
                step.number = number;
            // A written number shifts the steps after it: steps at 25 to 28 followed by a written
            // 30 give an end of 31.
            number = step.number + 1;
        }
        if (section.end == LessonSection::byPlace)
            section.end = number;
        first = section.end;
    }
}

std::vector<SectionNumbers> numbersOf(Lesson lesson, const LessonScript& script) {
    std::vector<SectionNumbers> all;
    for (const LessonSection& section : script.sections) {
        SectionNumbers& numbers = all.emplace_back();
        numbers.lesson = lesson;
        numbers.place = static_cast<int>(all.size());
        numbers.begins = beginningOf(section);
        numbers.first = section.first;
        numbers.end = section.end;
        for (const LessonStep& step : section.steps) {
            // Runs before the push below, while the size of steps is still this step's index.
            if (step.resumes)
                numbers.resuming.push_back(numbers.steps.size());
            numbers.steps.push_back(step.number);
        }
    }
    return all;
}

std::vector<std::string> collisions(const std::vector<SectionNumbers>& sections) {
    std::vector<std::string> faults;
    std::vector<std::vector<const SectionNumbers*>> counters;
    for (const SectionNumbers& section : sections) {
        checkSteps(section, faults);
        // A group is created with one member, so front() exists and can stand for the whole group.
        const auto counter = std::ranges::find_if(counters, [&](const std::vector<const SectionNumbers*>& others) {
            return shareCounter(others.front()->lesson, section.lesson);
        });
        if (counter != counters.end())
            counter->push_back(&section);
        else
            counters.push_back({&section});
    }
    for (std::vector<const SectionNumbers*>& onCounter : counters) {
        // checkCounter relies on ascending order. Sections with equal first numbers keep the order
        // in which they were given.
        std::ranges::stable_sort(onCounter, {}, &SectionNumbers::first);
        checkCounter(onCounter, faults);
    }
    return faults;
}

int resumedAt(const std::vector<SectionNumbers>& sections, Lesson lesson, int saved) {
    for (const SectionNumbers& section : sections) {
        if (!shareCounter(section.lesson, lesson))
            continue;
        for (const std::size_t place : section.resuming) {
            // The first and last steps have no neighbour on one side, so the range stops at the
            // step itself. With steps 20 to 24 and 23 resuming, a save at 22, 23 or 24 gives 23,
            // while 21 stays 21.
            const int before = section.steps.at(place > 0 ? place - 1 : place);
            const int after = section.steps.at(std::min(place + 1, section.steps.size() - 1));
            if (saved >= before && saved <= after)
                return section.steps.at(place);
        }
    }
    return saved;
}

} // namespace game
