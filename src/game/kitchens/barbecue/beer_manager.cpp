#include "game/level/food/drinks_manager.h"
#include "game/level/food/upgrades.h"

#include <ranges>

namespace game {
namespace {

/// The beer taps. Those in use have the look of their upgrade level, and the others stay as the scene has them.
class BeerManager : public DrinksManager {
public:
    void describe(Schema& schema) override {
        DrinksManager::describe(schema);
        schema.field("img_list", img_list);
        schema.field("spx_list", spx_list);
    }

private:
    void start() override {
        DrinksManager::start();
        for (const auto& tap : img_list | std::views::take(upgrades::useNum(*data)))
            tap->setSprite(spx_list.at(static_cast<std::size_t>(upgrades::level(*data))));
    }

    std::vector<Handle<Image>> img_list;
    std::vector<Sprite> spx_list;
};

const Registered<BeerManager> registered{"BeerManager"};

} // namespace
} // namespace game
