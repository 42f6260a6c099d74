#pragma once

#include "game/kitchens/common/kitchen_manager.h"

namespace game {

/// The ice-cream shop's kitchen: the counter of boxes in which ice creams are built.
class Shop3MakeFoodManager : public KitchenManager {
public:
    static inline Handle<Shop3MakeFoodManager> instance;

    Shop3MakeFoodManager();
    void describe(Schema& schema) override;

    /// Hands the lesson a box with a waffle and the first flavour, on the first place whatever is there.
    void creatIceCreamForGuide();

private:
    void wake() override;
    void init() override;

    void creatIceBox();

    Area boxes_;
};

} // namespace game
