/*
 * Lends out objects by name and takes them back for reuse. spawn() prefers a spare with the wanted
 * name and falls back on building one from the matching template; despawn() hides the copy, parks
 * it under the pool's own object and makes it a spare.
 */
#include "engine/scenes/pool.h"

#include "engine/scenes/scenes.h"
#include "engine/scenes/schema.h"

namespace engine {

void Pool::describe(Schema& schema) {
    schema.field("templates", templates_);
}

Pool* Pool::named(const std::string& name) {
    const Object* object = Scenes::root().find(name);
    return object ? object->get<Pool>() : nullptr;
}

Object& Pool::spawn(const std::string& name, Object& parent) {
    const auto spare = std::ranges::find_if(spare_, [&](const Object* copy) { return copy && copy->name() == name; });
    if (spare != spare_.end()) {
        Object& copy = **spare;
        spare_.erase(spare);
        copy.placeIn(parent);
        copy.show();
        return *spawned_.emplace_back(copy);
    }
    for (const Template& each : templates_)
        if (each.prototype().name() == name)
            return *spawned_.emplace_back(each.create(parent));
    throw std::invalid_argument("the pool has no template '" + name + "'");
}

void Pool::despawn(Object& copy) {
    // An object that is not on loan from this pool is ignored, so a second despawn() of the same
    // copy cannot list it twice.
    if (std::erase_if(spawned_, [&](const Object* each) { return each == &copy; }) == 0)
        return;
    copy.hide();
    copy.placeIn(object());
    spare_.emplace_back(copy);
}

} // namespace engine
