/*
 * Formats finished levels as tab-separated tables and the challenge's restaurants as JSON, then
 * writes them to disk. Each level gives one row of the level table and one guest file, tied
 * together by the chapter and index in the file's name. All text goes through one function, which
 * throws when a file cannot be written.
 */
#include "levelgen/output.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace levelgen {

namespace {

// The flush comes before the check because a full disk may only show once the buffer is written
// out.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << text).flush())
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

// Cells without a food hold -1 and "0". One food 4 with flags 1,0,1 gives 4, -1, -1 and then
// "1,0,1", "0", "0". An order of more than `maxFoods` throws from `at`.
std::string orderCells(const game::GuestData::GuestWantFood& order) {
    std::array<int, game::GuestData::maxFoods> foods{-1, -1, -1};
    std::array<std::string, game::GuestData::maxFoods> steps{"0", "0", "0"};
    for (std::size_t i = 0; i < order.type.size(); ++i) {
        foods.at(i) = static_cast<int>(order.type[i]);
        steps.at(i) = fmt::format("{}", fmt::join(order.Seasoning[i], ","));
    }
    return fmt::format("{}\t{}", fmt::join(foods, "\t"), fmt::join(steps, "\t"));
}

// The level's experience is shared out in whole numbers: 100 among 7 guests is 14 each, and the
// remainder is dropped. A level without guests yields just the header.
std::string guestFile(const Level& level) {
    std::string text = "customer\texp\tdelay\tfood1\tfood2\tfood3\tsteps1\tsteps2\tsteps3\n";
    int customer = 0;
    for (const Guest& guest : level.guests)
        text += fmt::format("{}\t{}\t{:.1f}\t{}\n", customer++, level.exp / std::ssize(level.guests), guest.delay,
                            orderCells(guest.order));
    return text;
}

} // namespace

// The values must follow the header's order; the fixed 0 is `awardsGems`. Two levels with the same
// chapter and index would overwrite each other's guest file.
void writeLevels(const std::filesystem::path& folder, const std::vector<Level>& levels) {
    std::string table = "chapterIndex\tlevelIndex\tguestMaxNum\topenTime\ttargetGolds\ttip\tnewFood\tgetExp\t"
                        "awardsGems\ttargetType\n";
    for (const Level& level : levels) {
        table += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t0\t{}\n", level.chapter, level.index, level.guests.size(),
                             level.openTime, level.targetGolds, level.tip, level.newFood, level.exp, level.rule);
        writeFile(folder / fmt::format("guest_{}_{}.tsv", level.chapter, level.index), guestFile(level));
    }
    writeFile(folder / "levels.tsv", table);
}

// Doubled braces print as single ones. `level_stars` gets a zero for each level, so a count of 3
// gives [0,0,0].
std::string challengeSetUp(const Menu& menu, const Upgrades& upgrades, std::size_t levelCount) {
    std::vector<std::string> itemLevels;
    for (const Item& item : menu.items())
        itemLevels.push_back(fmt::format(R"("{}":{})", item.key, upgrades.levelOf(item)));
    return fmt::format(R"({{"level_stars":[{}],"shopState":1,"shopUpgradeList_lv":{{{}}},"id":{}}})",
                       fmt::join(std::vector<int>(levelCount), ","), fmt::join(itemLevels, ","), menu.chapter());
}

void writeSetUps(const std::filesystem::path& folder, const std::vector<std::string>& setUps) {
    writeFile(folder / "setUps.json", fmt::format("[\n{}\n]\n", fmt::join(setUps, ",\n")));
}

} // namespace levelgen
