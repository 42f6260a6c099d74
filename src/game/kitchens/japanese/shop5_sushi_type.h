#pragma once

namespace game {

/// What can be brought to the sushi board. A fish's number is also its step on the sushi plate.
enum class Shop5SushiType {
    none = -5,     ///< Rice; as the board's fish, no fish.
    jiemo,         ///< Wasabi.
    zicai,         ///< Seaweed.
    danhuangjiang, ///< Egg-yolk sauce.
    kaoqiang,      ///< The grill gun.
    Sanwenyu,      ///< Salmon.
    Zhangyu,       ///< Octopus.
    Jinaqiangyu,   ///< Tuna.
    Qingyu,        ///< Mackerel.
    Manyu,         ///< Eel.
};

} // namespace game
