#pragma once

#include "game/level/sources/drag_source.h"

namespace game {

/// The raw shrimp of the Thai kitchen, for the soup pots and the grills.
class AccessoriesItemControl_Shop6 : public DragSource {
private:
    void onPickUp() override;
    void onDrop() override;
    void onPutBack() override;
};

} // namespace game
