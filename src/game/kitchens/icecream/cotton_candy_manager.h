#pragma once

#include "game/foundation/data/food_type.h"
#include "game/kitchens/common/area.h"
#include "game/kitchens/common/batch_machine.h"

namespace game {

/// The cotton-candy machine, which spins one candy in the colour of the sugar that is dropped on it.
class CottonCandyManager : public BatchMachine {
public:
    static inline Handle<CottonCandyManager> instance;

    void describe(Schema& schema) override;

    /// Starts a candy of this kind, unless one is being spun.
    void working(FoodType foodType);
    /// The kind that was started last.
    FoodType candy() const { return candy_; }
    bool isUnderPointer() const { return isEnterMachine; }

private:
    static constexpr std::size_t colourCount = 3;

    void wake() override { instance = this; }
    void setUp() override;
    void onStarted() override;
    Routine finish() override;

    void pointEnter() { isEnterMachine = true; }
    void pointUpExit() { isEnterMachine = false; }
    std::size_t colour() const;

    Area slots_;
    /// Yellow, red and purple.
    std::array<Template, colourCount> obj_cottoncandy;
    Handle<Animator> skeletonAnimation;
    FoodType candy_ = FoodType::shop3_candy_yellow;
    bool isEnterMachine = false;
};

} // namespace game
