#pragma once

#include "game/prelude.h"

namespace game {

struct ShopUpgradeData;

/// Whatever the player carries across the kitchen: a press lifts its picture, the picture follows the pointer, and a
/// release drops it and, unless that was the end of it, sends it home. A subclass says what those moments mean.
class Draggable : public Component {
public:
    /// How much a held thing, and a target that would take it, grows.
    static constexpr float bigScale = 1.2F;

    void describe(Schema& schema) override;

    virtual void touchDown();
    void drag();
    void touchUp();
    bool isHeld() const { return isTouchDown; }

protected:
    void wake() override;

    /// What follows the pointer. At home it lies at position zero in its parent.
    virtual Object& picture() { return object(); }
    virtual float heldScale() const { return bigScale; }
    virtual bool canPickUp() const { return true; }

    virtual void onPickUp() {}
    /// Tells the lesson of the press: as usual, that it was picked up. True when the picture is to stay under its
    /// parent, which a lesson may have lifted above its mask; otherwise it is carried on the level's top canvas.
    virtual bool pressInLesson();
    /// The picture has moved: the moment to highlight what would take it.
    virtual void onHover() {}
    /// The pointer has let go, over whatever the level's hover slots hold.
    virtual void onDrop() = 0;
    /// The picture is home again. A drop that destroyed the object does not get this far.
    virtual void onPutBack() {}

    /// Charges the fee if the pointer is over the bin, and says whether it is.
    static bool dropInBin(int fee);
    /// The same for the usual fee, half the price.
    static bool dropInBin(const ShopUpgradeData& item);

private:
    void updatePoint();
    void resetPoint();

    Handle<Object> saveParent;
    /// Kept from the press, as a drop may change what picture() answers.
    Handle<Object> carried_;
    Vec2 orgScale;
    bool isTouchDown = false;
};

} // namespace game
