#pragma once

#include "game/foundation/data/food_type.h"
#include "game/level/food/cookable.h"

namespace game {

class FoodPlateControl;
class LoopSound;

/// A piece of meat on a grill place. It ends on a plate of its food type or in the bin.
class FoodItemControl : public Cookable {
public:
    FoodType foodType = FoodType::wanzi;

    void describe(Schema& schema) override;

    /// Puts a fresh copy on the heat.
    void setTime(float seconds);

private:
    /// The pictures of one upgrade level: cooking, cooked and burnt.
    using SpxStateList = std::array<Sprite, 3>;

    bool isHalted() const override;
    void onCooked() override;
    void onBurnt() override;
    void onPickUp() override;
    bool pressInLesson() override;
    void onHover() override;
    void onDrop() override;
    void onPutBack() override;

    Routine sizzle();
    void showState();
    FoodPlateControl* hoveredPlate() const;
    bool putOnPlate();
    bool isBurnt() const { return getFoodState() == CookState::burnt; }

    const ShopUpgradeData* myData = nullptr;
    Handle<Image> mImage;
    std::vector<SpxStateList> img_states;
    Handle<Object> img_makeEff;
    Handle<Particles> eff_cooked;
    Handle<Particles> eff_burned;
    Sound sfx_makingStart = nullptr;
    Sound sfx_makingLoop = nullptr;
    Sound sfx_makingBurnt = nullptr;
    Handle<LoopSound> as_makingLoop;
};

} // namespace game
