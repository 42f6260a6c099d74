#pragma once

#include "game/kitchens/common/kitchen_manager.h"

namespace game {

/// The food truck's kitchen: bread plates and chicken boxes, and a grill for the meat of each.
class Shop1MakeFoodManager : public KitchenManager {
public:
    static inline Handle<Shop1MakeFoodManager> instance;

    Shop1MakeFoodManager();
    void describe(Schema& schema) override;

private:
    void wake() override;
    void init() override;

    // "Wanzi" (balls) is the fried chicken, "peigen" is bacon, a "panzi" is a plate and "kao" is to grill.
    void creatWanziBox();
    void createPeigenPanzi();
    void createKaoWanzi();
    void createKaoPeigen();

    Area boxes_{Area::Locks::onEveryPlace};
    Area plates_;
    Area chickenGrill_;
    Area baconGrill_;
};

} // namespace game
