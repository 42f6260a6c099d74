#include "game/kitchens/duck/shop4_make_ingredients_contorl.h"

#include "game/level/food/draggable.h"

namespace game {

void Shop4MakeIngredientsContorl::setEnterBig(bool isEnter, int order) {
    const bool wanted = isEnter && !stepStatus.at(static_cast<std::size_t>(order));
    object().setScale(wanted ? Draggable::bigScale : 1);
}

void Shop4MakeIngredientsContorl::setStatus(int index) {
    stepStatus.at(static_cast<std::size_t>(index)) = true;
}

} // namespace game
