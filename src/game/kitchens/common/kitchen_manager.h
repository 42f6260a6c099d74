#pragma once

#include "game/foundation/data/food_type.h"
#include "game/kitchens/common/area.h"
#include "game/level/context/kitchen.h"

namespace game {

/// A task that counts quick sales: at least `sales` of these foods within `seconds` of the first.
struct SaleStreak {
    std::vector<FoodType> foods;
    float seconds = 0;
    int sales = 0;
    std::string_view task;
};

/// The frame of a restaurant's kitchen: it lays out its areas when the level starts and counts its sale streaks.
class KitchenManager : public Kitchen {
public:
    void describe(Schema& schema) override;
    void showGuideCamera(bool shown) override;

protected:
    explicit KitchenManager(const std::vector<SaleStreak>& streaks);

    void wake() override { current = this; }
    /// Lays out the kitchen for the restaurant's upgrade levels.
    virtual void init() = 0;

    /// Puts a raw piece on the first free place of a grill, if there is one.
    static Object* spawnOnGrill(Area& grill);

private:
    struct Streak {
        SaleStreak rule;
        /// The sales since its window opened; none while it is closed.
        int count = 0;
    };

    void start() override;
    void onSale(FoodType type);
    Routine closeWindow(Streak* streak);

    /// What the restaurant's lesson is drawn under.
    Handle<Object> guide_camera;
    std::vector<Streak> streaks_;
};

} // namespace game
