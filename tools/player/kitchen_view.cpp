/*
 * Looks up the current kitchen's objects by path and answers questions about them; a path that
 * does not exist throws instead of passing for an empty place or an idle machine.
 */
#include "player/kitchen_view.h"

#include "game/kitchens/common/batch_machine.h"
#include "game/kitchens/common/kitchen_manager.h"
#include "game/level/counter/rubbish_control.h"

#include <algorithm>

namespace player {

using namespace game;

Object& kitchen() {
    return KitchenManager::current->object();
}

Object& named(std::string_view path) {
    if (Object* object = kitchen().find(path))
        return *object;
    throw std::runtime_error(fmt::format("the kitchen has no '{}'", path));
}

int freePlaces(std::string_view path) {
    return static_cast<int>(std::ranges::count_if(named(path).getAll<Place>(), &Place::isFree));
}

bool isBusy(std::string_view machine) {
    return named(machine).require<game::BatchMachine>().hasBatchComing();
}

Move throwAway(Object& object) {
    // Searched from the scene root, not below the kitchen; at throws when no bin is shown.
    return drag(object, shown<RubbishControl>(Scenes::root()).at(0)->object());
}

} // namespace player
