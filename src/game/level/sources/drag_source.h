#pragma once

#include "game/level/food/draggable.h"

namespace game {

/// An ingredient that never runs out: it is carried to a target and then goes back into its holder, its parent.
/// While the ingredient is locked the holder is hidden.
class DragSource : public Draggable {
public:
    void describe(Schema& schema) override;

protected:
    void start() override;
    void onPickUp() override { showPicture(); }
    void onPutBack() override { showPicture(); }

    void playDropSound() const;

    const ShopUpgradeData* myData = nullptr;

private:
    void showPicture();

    Sound sfx_down = nullptr;
    /// For each upgrade level, at rest and in the hand. Without them it keeps the scene's picture.
    std::vector<Sprite> pic;
    /// It is seen only in the hand.
    bool isShowDrag = false;
    Handle<Object> link_Lock;
};

} // namespace game
