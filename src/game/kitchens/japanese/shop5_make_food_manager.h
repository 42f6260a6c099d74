#pragma once

#include "game/kitchens/common/kitchen_manager.h"

namespace game {

/// The Japanese kitchen, which keeps its places filled with sushi plates and tempura bowls by itself.
class Shop5MakeFoodManager : public KitchenManager {
public:
    static inline Handle<Shop5MakeFoodManager> instance;

    Shop5MakeFoodManager();
    void describe(Schema& schema) override;

    /// Fills every free place in a moment.
    void spawnFood();

private:
    void wake() override;
    void init() override;
    void showPlateToLesson(Object& plate);

    Area plates_;
    Area bowls_;
    /// The tempura ("tianfuluo") station, and the bowls' padlocks, which are not shown before it opens.
    const ShopUpgradeData* data_tianfuluo = nullptr;
    Handle<Object> view_suo_tianfuluo;
};

} // namespace game
