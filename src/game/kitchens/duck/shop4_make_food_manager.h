#pragma once

#include "game/kitchens/common/kitchen_manager.h"

namespace game {

/// The roast-duck restaurant's kitchen: a counter for the wraps ("jianbing", "juanbing") and one for the bowls of
/// noodles ("mian", "zhajiangmian").
class Shop4MakeFoodManager : public KitchenManager {
public:
    static inline Handle<Shop4MakeFoodManager> instance;

    Shop4MakeFoodManager();
    void describe(Schema& schema) override;

    /// Puts out a bowl with noodles in it, for the lesson on the sauce.
    void creatZhajiangmianForGuide();

private:
    void wake() override;
    void init() override;

    void spawnJianbing();
    void spawnZhajiangmian();

    Area wraps_;
    Area bowls_;
    /// The noodle pot, before whose level the bowls' padlocks ("suo") are not shown.
    const ShopUpgradeData* data_mian = nullptr;
    Handle<Object> view_suo_mian;
};

} // namespace game
