#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "game/foundation/data/level_data.h"
#include "game/foundation/data/piggy_bank.h"
#include "game/foundation/data/player_lv_data.h"
#include "game/foundation/data/shop_data.h"
#include "game/foundation/data/shop_upgrade_data.h"

namespace game {

/// A booster as the level panel sells it.
struct PlayerPropData {
    int id = 0;
    int unlockLevel = 0; ///< The player level, counted from 1.
    int priceGolds = 0;
    int priceGems = 0;
    std::string name_cn;
    std::string name_en;
    std::string infor_cn;
    std::string infor_en;
};

/// The chances of the lucky wheel's slots, in thousandths.
struct AwheelOddsData {
    std::array<int, 10> odds{};
};

/// The game's tables. They are read once and never change, so pointers into them stay good.
class GameData : public engine::Component {
public:
    /// The upgrade items of one restaurant, in the order of their cards.
    struct ShopUpgradeList {
        std::string id;
        std::vector<ShopUpgradeData> list;
    };

    /// What the player reads about an upgrade item.
    struct ItemInfor {
        /// In the current language.
        const std::string& getName() const;
        const std::string& getInfor(int lv) const;

        std::string name_cn;
        std::vector<std::string> infor_cn;
        std::string name_en;
        std::vector<std::string> infor_en;
    };

    /// Reads every table, unless that has been done. Throws a TableError for the first one that breaks its rules.
    static void loadGameData();

    static const std::vector<ShopUpgradeData>& itemsOf(int chapter) { return shopUpgradeList.at(chapter).list; }
    /// Null when no restaurant has the key.
    static const ShopUpgradeData* findItem(std::string_view key);

    /// The level table of the selected restaurant.
    static const LevelData& getLevelData();
    /// The summed bonus of the selected restaurant's items, at their levels in the record in use.
    static int getDecoratePlus(DecorateBonus type);

    inline static std::vector<ShopUpgradeList> shopUpgradeList;
    inline static std::map<std::string, ItemInfor, std::less<>> itemInforList;
    inline static std::vector<ShopData> shopDataList;
    inline static std::vector<LevelData> levelDataList;
    inline static PlayerLvData playerlvData;
    inline static std::vector<PlayerPropData> playerPropDataList;
    inline static std::vector<std::string> tips_cn;
    inline static std::vector<std::string> tips_en;
    inline static std::array<AwheelOddsData, 3> awheelOddsList;
    /// The wheel's slots, ten for each stake: kind of reward ("Awrad"), amount and number of flying icons.
    inline static std::vector<int> awheelSlotAwradType;
    inline static std::vector<int> awheelValue;
    inline static std::vector<int> awheelSlotAwradShowNum;
    inline static std::map<int, Piggy_bank> mPiggyBankDic;

private:
    void wake() override { loadGameData(); }
};

} // namespace game
