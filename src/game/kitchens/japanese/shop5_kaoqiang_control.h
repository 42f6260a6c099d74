#pragma once

#include "game/level/food/countdown.h"
#include "game/level/food/draggable.h"

namespace game {

class LoopSound;
class Shop5SushiMakeManager;

/// The grill gun ("kaoqiang"). Held over an eel with its sauce it grills it, and held on it burns it. Both times
/// stand still away from the board, and start afresh when the gun is let go.
class Shop5KaoqiangControl : public Draggable {
public:
    void describe(Schema& schema) override;

    /// Replaces the grilling time of its upgrade level.
    void setTime(float seconds);
    void resetTime();

private:
    void start() override;
    void update() override;

    Object& picture() override { return osso_Animation->object(); }
    float heldScale() const override { return 1; }
    void onPickUp() override { showInHand(true); }
    void onDrop() override {}
    void onPutBack() override;

    void grill(Shop5SushiMakeManager& board);
    void overcook(Shop5SushiMakeManager& board);
    void showInHand(bool inHand);
    void setFlame(bool lit);

    const ShopUpgradeData* myData = nullptr;
    /// The gun at rest, and in the hand.
    Handle<Object> img_kaoqiang;
    Handle<Animator> osso_Animation;
    Sound sfx_making = nullptr;
    Sound sfx_burnt = nullptr;
    Handle<LoopSound> as_sfx_making;

    float makeTimeConst = 0;
    float failTimeConst = 5;
    Countdown makeTime;
    Countdown failTime;
};

} // namespace game
