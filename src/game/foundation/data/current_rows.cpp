// The look-ups that depend on where the player is: the selected restaurant, the player level and the language.
#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "game/foundation/data/data_files.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/data/guest_data.h"
#include "game/foundation/player/challenge_state.h"
#include "game/foundation/player/game_bean.h"

namespace game {

namespace {

std::string guestFileName(int chapter, int level) {
    return ChallengeState::isPlayActivityMode
               ? fmt::format("Activity/guest_{}_{}", ChallengeState::progress_chapter, ChallengeState::currentLevel())
               : shopTableName(GameBean::select_chapter, fmt::format("guest_{}_{}", chapter, level));
}

/// A guest file that was read while the loading screen was up, so that the level itself reads none.
struct ReadAhead {
    std::string name;
    std::optional<TextTable> table;
};

ReadAhead readAhead;

TextTable loadGuestFile(int chapter, int level) {
    const std::string name = guestFileName(chapter, level);
    std::optional<TextTable> ahead = std::exchange(readAhead.table, std::nullopt);
    if (!ahead || readAhead.name != name)
        return loadGuestTable(name);
    ahead->requireRows(1);
    return std::move(*ahead);
}

} // namespace

GuestData::GuestData(int chapter, int level) : GuestData(loadGuestFile(chapter, level)) {}

void GuestData::readAheadFor(int chapter, int level) {
    readAhead.name = guestFileName(chapter, level);
    try {
        readAhead.table = loadTable(readAhead.name);
    } catch (const TableError&) {
        readAhead.table.reset(); // the level reports it when it reads the file for itself
    }
}

int PlayerLvData::getNextLvExp() const {
    return exp.at(GameBean::playerLv);
}

int PlayerLvData::getGold() const {
    return gold.at(GameBean::playerLv);
}

int PlayerLvData::getGem() const {
    return gem.at(GameBean::playerLv);
}

const std::string& GameData::ItemInfor::getName() const {
    return GameBean::isEnglish() ? name_en : name_cn;
}

const std::string& GameData::ItemInfor::getInfor(int lv) const {
    const std::vector<std::string>& texts = GameBean::isEnglish() ? infor_en : infor_cn;
    return texts[std::clamp(lv, 0, static_cast<int>(texts.size()) - 1)];
}

const LevelData& GameData::getLevelData() {
    return levelDataList.at(GameBean::select_chapter);
}

int GameData::getDecoratePlus(DecorateBonus type) {
    const ShopBean& record = GameBean::getShopBean();
    int sum = 0;
    for (const ShopUpgradeData& item : itemsOf(GameBean::select_chapter))
        sum += item.bonusAt(type, record.getItemLevel(item.key));
    return sum;
}

} // namespace game
