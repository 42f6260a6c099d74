#pragma once

#include "game/kitchens/common/kitchen_manager.h"

namespace game {

class Shop6KaoxiaControl;
class Shop6TangGuoControl;

/// The Thai kitchen: its shrimp grills, and the counter for bowls of pineapple fried rice ("boluo fan").
class Shop6MakeFoodManager : public KitchenManager {
public:
    static inline Handle<Shop6MakeFoodManager> instance;

    Shop6MakeFoodManager();
    void describe(Schema& schema) override;

    /// Puts an empty pineapple bowl ("boluo wan") on the counter, and says whether there was room for it.
    bool spawnBoluoWan() { return bowls_.spawn() != nullptr; }
    /// Gives the lesson a bowl with rice in it, unless the last one is still there.
    void creatBoluoFanForGuide();

    // The soup pot and the shrimp grill under the pointer.
    Handle<Shop6TangGuoControl> temp_TangGuo;
    Handle<Shop6KaoxiaControl> temp_kaoxiaQi;

private:
    void wake() override;
    void init() override;
    void showBowlToLesson(Object& bowl);

    Area grills_{Area::Locks::onEveryPlace};
    Area bowls_;
    Handle<Object> view_boluoWan;
    Handle<Object> boluofanTemp;
};

} // namespace game
