#pragma once

#include "game/foundation/data/food_type.h"
#include "game/prelude.h"

#include <array>

namespace game {

class FoodItemControl;
class FoodPlateControl;
class GuestControl;
class RubbishControl;
class Wok;
struct LevelData;

/// What a challenge level asks for besides a star. The level tables hold these numbers.
enum class ChallengeRule { none = -1, everyoneSatisfied, nobodyAngry, nothingBurns, servedByClosing };

/// The context of the level being played: its numbers, and what is being dragged over what.
class GameManager : public Component {
public:
    /// One picture for each state of a cooking timer: cooking, cooked, about to burn.
    using RingSprites = std::array<Sprite, 3>;

    static inline Handle<GameManager> instance;
    /// Customers who ate all that they ordered.
    static inline int guestCount = 0;
    /// Customers who left a tip.
    static inline int guestTipCount = 0;
    static inline Event<FoodType> onSaleFood;
    static inline ChallengeRule gameType = ChallengeRule::none;

    static void saleFood(FoodType food) { onSaleFood.raise(food); }
    /// Whether a challenge level is being played under this rule.
    static bool hasRule(ChallengeRule rule);

    void describe(Schema& schema) override;
    void clickBack();
    void showEnd();

    /// The customers who have not been fully served, those still to come included.
    int unservedGuests() const { return data_guestMaxNum - guestCount; }

    RingSprites spx_timeBack{};
    RingSprites spx_time{};
    RingSprites spx_timeLight{};
    /// The parent of whatever is being dragged, above the whole kitchen.
    Handle<Object> mCanvas;

    // The level's row, with the bonuses of the restaurant's decorations.
    const LevelData* levelData = nullptr;
    int data_guestMaxNum = 0;
    int data_openTime = 0;
    int data_targetGolds = 0;
    /// What a happy customer tips, give or take.
    int data_tip = 0;
    int dataGetExp = 0;
    /// The experience that one eaten food is worth.
    int dataFoodExp = 0;
    /// The share by which patience lasts longer.
    float upperWaitTime = 0;
    /// How far the thresholds of the moods are lowered on the patience bar.
    float upperPatience = 0;

    // What is being dragged.
    Handle<FoodItemControl> tempDragFoodItem;
    Handle<FoodPlateControl> tempDragFoodPlate;
    /// Anything else that the bin would take: a station's food or a special ingredient.
    Handle<Object> tempChunk;

    // What the pointer is over.
    Handle<FoodPlateControl> tempEnterFoodPlate;
    Handle<Wok> tempEnterMakeIngredients;
    Handle<RubbishControl> tempRubbish;
    Handle<GuestControl> tempGuest;

private:
    void wake() override;
    void start() override;
};

} // namespace game
