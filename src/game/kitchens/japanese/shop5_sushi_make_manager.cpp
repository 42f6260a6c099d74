#include "game/kitchens/japanese/shop5_sushi_make_manager.h"

#include "game/level/food/draggable.h"

namespace game {

Shop5SushiMakeManager* Shop5SushiMakeManager::hovered(FoodType type) {
    return instance && instance->foodType == type ? instance->tempShop5SushiMake.get() : nullptr;
}

void Shop5SushiMakeManager::setEnterBig(bool isEnter, int /*state*/, Shop5SushiType type) {
    const bool wanted = isEnter && type == Shop5SushiType::none && !myBaseState;
    object().setScale(wanted ? Draggable::bigScale : 1);
}

bool Shop5SushiMakeManager::setState(int /*state*/, Shop5SushiType type) {
    return type == Shop5SushiType::none && !std::exchange(myBaseState, true);
}

} // namespace game
