#pragma once

#include "game/prelude.h"

namespace game {

class DrinksControl;
class LoopSound;
class Place;
struct ShopUpgradeData;

/// A drink machine. It keeps a cup under each tap in use, and a press on it picks up the oldest full one.
class DrinksManager : public Component {
public:
    static inline Handle<DrinksManager> instance;

    void describe(Schema& schema) override;

    /// Puts a new cup under every free tap in use, and answers the last of them; none if every tap had one.
    DrinksControl* createDrinks();
    /// The drink begins to run into the cup of this slot.
    virtual void startMachine(int index);
    /// The cup of this slot is full.
    virtual void stopMachine(int index);

protected:
    void start() override;
    /// A new cup stands in this slot.
    virtual void onCupPlaced(int /*index*/) {}

    const ShopUpgradeData* data = nullptr;

private:
    void wake() override { instance = this; }
    Routine makeFirstCups();
    Particles* pourEffect(int index) const;

    void touchDown();
    void drag();
    void touchUp();

    Template pb_drink;
    /// The slots ("points").
    std::vector<Handle<Place>> ponit;
    std::vector<Handle<Particles>> sf_drink;
    Sound sfx_drinkM_run = nullptr;
    Handle<LoopSound> as_drinkM_run;

    /// The cups, oldest first.
    std::vector<Handle<DrinksControl>> drinkList;
    /// The cup that a press on the machine has picked up.
    Handle<DrinksControl> drinkTemp;
};

} // namespace game
