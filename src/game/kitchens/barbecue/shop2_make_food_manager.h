#pragma once

#include "game/kitchens/common/kitchen_manager.h"

namespace game {

/// The barbecue shop's kitchen: the plates, and a charcoal grill each for skewers and sausages.
class Shop2MakeFoodManager : public KitchenManager {
public:
    static inline Handle<Shop2MakeFoodManager> instance;

    // What the lesson points at: the stack of plates ("panzi"), the raw skewers ("kaorou"), the sauce ("jiang") with
    // its ladle ("shaozi"), and the fryer.
    Handle<Object> guide_panziR;
    Handle<Object> guide_kaorouR;
    Handle<Object> guide_kaoroujiangR;
    Handle<Object> guide_kaoroujiangShaozi;
    Handle<Object> guide_chipM;

    Shop2MakeFoodManager();
    void describe(Schema& schema) override;

private:
    /// A grill whose places glow while they are in use, and lie under a cover while they are not.
    struct Grill {
        /// The place of the first cover and the first embers.
        std::size_t firstCovered = 0;
        Area area = Area();
        std::vector<Handle<Object>> covers = {};
        std::vector<Handle<Object>> embers = {};

        void layOut();
    };

    void wake() override;
    void init() override;

    /// Puts out a plate ("plant").
    void creatPlant();
    void createBbq();
    void createSausage();

    Area plates_{Area::Locks::onEveryPair};
    Grill skewerGrill_{.firstCovered = 1};
    Grill sausageGrill_;
};

} // namespace game
