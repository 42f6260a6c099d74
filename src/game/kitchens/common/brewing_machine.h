#pragma once

#include "game/level/food/drinks_manager.h"

namespace game {

/// A drink machine with an animated pot for each slot, which brews first and pours last.
class BrewingMachine : public DrinksManager {
public:
    void describe(Schema& schema) override;

protected:
    Animator& pot(int index) const { return *osso_skeleton.at(static_cast<std::size_t>(index)); }

private:
    void start() override;

    /// The item whose level gives the pots their look.
    const ShopUpgradeData* myDataItem = nullptr;
    std::vector<Handle<Animator>> osso_skeleton;
    /// The padlocks of the slots after the first.
    std::vector<Handle<Object>> lockList;
};

} // namespace game
