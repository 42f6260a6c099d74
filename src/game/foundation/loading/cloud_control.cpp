/*
 * Plays the sound of the closing clouds, then swaps the screen behind them and has them part. The
 * animation drives it: `isMoveDone` starts the routine that opens the restaurant screen, and
 * `disablePiece` hides the object.
 */
#include "game/foundation/loading/cloud_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/startup/load_level.h"
#include "game/foundation/ui/popup_layer.h"
#include "game/foundation/ui/restaurant_screen.h"

namespace game {

const Registered<CloudControl> registered{"CloudControl"};

void CloudControl::describe(Schema& schema) {
    schema.option("whoosh", whoosh);
    schema.handler("isMoveDone", this, &CloudControl::isMoveDone);
    schema.handler("disablePiece", this, &CloudControl::disablePiece);
}

void CloudControl::onShow() {
    MusicControl::playSound(whoosh);
    shownAt = SceneMoment();
}

void CloudControl::isMoveDone() {
    startRoutine(openRestaurantScreen(shownAt));
}

void CloudControl::disablePiece() {
    object().hide();
}

// Takes the moment by value, so a later showing that resets `shownAt` cannot change what this
// routine checks after its wait.
Routine CloudControl::openRestaurantScreen(SceneMoment meantFor) {
    co_await endOfFrame();
    // A level may have been started behind the clouds; they part over it all the same.
    if (meantFor.holds()) {
        if (isJumpShop && RestaurantScreen::instance)
            RestaurantScreen::instance->close();
        LoadLevel::loadSceneAdd(LoadLevel::nameOf(LoadLevel::SceneName::ShopInforHUD));
    }
    // Cleared even when no screen was opened, or the request would carry over to the next showing.
    isJumpShop = false;
    PopupLayer::instance->outCloud();
}

} // namespace game
