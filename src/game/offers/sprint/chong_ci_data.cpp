/*
 * Turns one row of the sprint's goal table into a ChongCiData and refuses a row that the sprint
 * could not use. fromRow checks the kind and the thresholds, then has readBox parse each of the
 * three box cells. Every check ends in row.fail, which must not return, since the lines after it
 * use the value just tested.
 */
#include "game/offers/sprint/chong_ci_data.h"

#include "engine/core/text.h"
#include "game/foundation/data/text_table.h"

#include <algorithm>

namespace game {
namespace {

// The boxes take columns 3 to 5, one for each of boxCount, so the Chinese text is set to 6 and the
// English follows at 7.
enum Column { typeColumn = 1, targetsColumn, firstBoxColumn, chineseColumn = 6, englishColumn };

/// A cell such as "0,500;2,1": the kind and the amount of each reward.
RewardList readBox(const TableRow& row, std::size_t column) {
    RewardList rewards;
    // The cell above gives two rewards: 500 of kind 0 and 1 of kind 2.
    for (const std::string& reward : engine::split(row.text(column), ';')) {
        const std::vector<std::string> parts = engine::split(reward, ',');
        if (parts.size() != 2)
            row.fail(column, "a reward is a kind and an amount");
        const auto kind = engine::parseNumber<int>(parts[0]);
        const auto amount = engine::parseNumber<int>(parts[1]);
        if (!kind || !amount || *kind < 0 || *kind > static_cast<int>(RewardKind::stopPatience))
            row.fail(column, "a box holds whole amounts of gold, gems and boosters");
        rewards.push_back({static_cast<RewardKind>(*kind), *amount, *amount});
    }
    return rewards;
}

} // namespace

ChongCiData ChongCiData::fromRow(const TableRow& row) {
    ChongCiData goal;
    const int type = row.integer(typeColumn);
    // A goal of no known kind would never move, and its day could not be won.
    if (type < 0 || type > static_cast<int>(SprintGoal::seconds))
        row.fail(typeColumn, "no goal has this kind");
    goal.type = static_cast<SprintGoal>(type);
    const std::vector<int> targets = row.integers(targetsColumn);
    // The count must be exact because the copy below fills a fixed array, and the last must be
    // above 0 because showProgress divides by it.
    if (targets.size() != boxCount || targets.back() <= 0)
        row.fail(targetsColumn, "a goal has three thresholds, the last above 0");
    std::ranges::copy(targets, goal.targetNum.begin());
    for (std::size_t box = 0; box < boxCount; ++box)
        goal.awardeValue.at(box) = readBox(row, firstBoxColumn + box);
    goal.infor_cn = row.text(chineseColumn);
    goal.infor_en = row.text(englishColumn);
    return goal;
}

} // namespace game
