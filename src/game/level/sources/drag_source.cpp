/*
 * Draws an ingredient from its upgrade level and whether it is held, and repeats this at the
 * start, on pick-up and on put-back. myData must be set by then, as the lock test and the picture
 * lookup both dereference it.
 */
#include "game/level/sources/drag_source.h"

#include "game/foundation/audio/music_control.h"
#include "game/level/food/upgrades.h"

namespace game {

void DragSource::describe(Schema& schema) {
    Draggable::describe(schema);
    schema.field("myData", myData);
    schema.option("sfx_down", sfx_down);
    schema.option("pic", pic);
    schema.option("isShowDrag", isShowDrag);
    schema.option("link_Lock", link_Lock);
}

void DragSource::start() {
    const bool unlocked = upgrades::isUnlocked(*myData);
    if (link_Lock)
        link_Lock->setActive(!unlocked);
    showPicture();
    if (!unlocked)
        object().parent()->hide();
}

void DragSource::showPicture() {
    auto& image = object().require<Image>();
    // Sprites lie in pairs, so level 2 rests at index 4 and is held at 5. pic must hold whole
    // pairs, because the size test looks only at the resting index.
    const auto atRest = 2 * static_cast<std::size_t>(upgrades::level(*myData));
    if (atRest < pic.size())
        image.setSprite(pic.at(isHeld() ? atRest + 1 : atRest));
    image.setEnabled(isHeld() || !isShowDrag);
}

void DragSource::playDropSound() const {
    MusicControl::playSound(sfx_down);
}

} // namespace game
