#pragma once

#include "game/kitchens/common/area.h"

namespace game {

/// The carving board: each tap is a cut, and every few cuts a portion comes off the duck.
class Shop4CutFoodControl : public Component {
public:
    void describe(Schema& schema) override;

    /// Lays a whole duck on the board, in place of what is left of the last.
    void spawnDuck();
    bool hasDuck() const { return cutCount > 0; }
    /// What the duck on the board will still yield.
    int portionsLeft() const;

private:
    void start() override { showPieces(); }

    void touchDown();
    void createDuckMeat();
    void spwan_CutEff();
    void showPieces();
    int cutsPerPortion() const;

    /// Its count is the cuts that a duck takes.
    const ShopUpgradeData* myData = nullptr;
    Area portions_;
    /// The pieces of the duck, of which the last goes first.
    std::vector<Handle<Object>> item_list;
    Sound sfx_cutMeat = nullptr;
    Handle<Particles> eff_cut;
    Handle<Animator> cleaver;

    /// The cuts left on the duck.
    int cutCount = 0;
};

} // namespace game
