// Writes the level tables and guest files from the designer's plan. docs/content.md describes the plan.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "levelgen/output.h"

namespace levelgen {

namespace {

using game::TextTable;
using std::filesystem::path;

// Reads in binary, so the bytes reach the table as they are on every platform. The file's name
// goes along with the text so that a later complaint about a cell can say where it is.
TextTable readTable(const path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw game::TableError(file.string(), 1, 1, "the file is missing");
    return {file.string(), std::string(std::istreambuf_iterator<char>(stream), {})};
}

/// The challenge event's levels, gathered over all restaurants.
struct Challenge {
    // Levels are numbered from 0 again for each restaurant. Every plan adds one entry to both
    // lists, so that entry i of `setUps` belongs to entry i of `levels`.
    void add(const Menu& menu, const std::vector<LevelPlan>& plans, std::size_t ordinaryLevels) {
        int index = 0;
        for (const LevelPlan& plan : plans) {
            Level& level = levels.emplace_back(makeLevel(menu, plan));
            level.index = index++;
            level.newFood = -1;
            setUps.push_back(challengeSetUp(menu, Upgrades(menu, plan), ordinaryLevels));
        }
    }

    std::vector<Level> levels;
    std::vector<std::string> setUps;
};

void generate(const path& assets, const path& output) {
    const TextTable menuTable = readTable(assets / "levels/menu.tsv");
    const TextTable planTable = readTable(assets / "levels/plan.tsv");
    const TextTable lessonTable = readTable(assets / "levels/lessons.tsv");
    const TextTable challengeTable = readTable(assets / "levels/challenge.tsv");
    const auto restaurants = static_cast<int>(readTable(assets / "data/restaurants.tsv").size());

    Challenge challenge;
    for (int chapter = 0; chapter < restaurants; ++chapter) {
        // Chapters count from 0 but folders from 1, so chapter 0 reads and writes Shop_1.
        const std::string folder = fmt::format("Shop_{}", chapter + 1);
        // Lesson orders in `plans` point into this menu's dishes, so the menu has to be declared
        // first and outlive them.
        const Menu menu(chapter, readTable(assets / "data" / folder / "items.tsv"), menuTable);
        std::vector<LevelPlan> plans = readLevelPlans(planTable, chapter);
        // Must come before any level is made, since it changes the plans in place.
        addLessonOrders(plans, lessonTable, menu);

        std::vector<Level> levels;
        levels.reserve(plans.size());
        for (const LevelPlan& plan : plans)
            levels.push_back(makeLevel(menu, plan));
        writeLevels(output / folder, levels);
        challenge.add(menu, readChallengePlans(challengeTable, chapter, plans), plans.size());
    }
    // The event has one folder for all restaurants, so it can only be written once the loop has
    // gathered them.
    writeSetUps(output / "Activity", challenge.setUps);
    writeLevels(output / "Activity", challenge.levels);
}

} // namespace

} // namespace levelgen

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: marmaloo-levelgen ASSETS_FOLDER OUTPUT_FOLDER\n");
        return EXIT_FAILURE;
    }
    // Unreadable tables and failed writes both arrive here as exceptions. Folders of restaurants
    // finished before the error stay written.
    try {
        levelgen::generate(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
