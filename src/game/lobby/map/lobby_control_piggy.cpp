// The piggy bank's icon, which shakes when its jar is full.

#include "game/foundation/player/current_jar.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/popups/market_panels.h"

namespace game {

void LobbyControl::describePiggy(Schema& schema) {
    schema.field("b_piggy", b_piggy);
    schema.field("mPiggyIcon", mPiggyIcon);
    schema.field("mPiggyShake", mPiggyShake);
    schema.field("mPiggyEmpty", mPiggyEmpty);
    schema.field("mPiggyFull", mPiggyFull);
    schema.field("mProcess", mProcess);
    schema.field("mProcessTxt", mProcessTxt);
    schema.handler("onClick_showPiggy", this, &LobbyControl::onClick_showPiggy);
}

// Without a current jar the icon is hidden and the method ends, since the ceiling is read from the
// jar. With one, 150 gems of 300 give a fill of 0.5 and the text "150/300".
void LobbyControl::updatePiggyUI() {
    const Piggy_bank* jar = currentJar();
    if (!jar) {
        hidePiggyIcon();
        return;
    }
    // Both numbers are cast first, as whole-number division would give 0 until the jar is full.
    mProcess->setFill(static_cast<float>(GameBean::hadPiggyGems) / static_cast<float>(jar->ceiling));
    mProcessTxt->setText(fmt::format("{}/{}", GameBean::hadPiggyGems, jar->ceiling));
    runShake();
}

void LobbyControl::runShake() {
    const Piggy_bank* jar = currentJar();
    const bool full =
        jar && GameBean::isBuyPiggy.at(GameBean::indexPiggy) == 0 && GameBean::hadPiggyGems >= jar->ceiling;
    mPiggyIcon->setSprite(full ? mPiggyFull : mPiggyEmpty);
    // Both cases are handled, so a shake from an earlier call ends once the jar is no longer full.
    if (full)
        mPiggyShake->play("shake");
    else
        mPiggyShake->stop();
}

void LobbyControl::hidePiggyIcon() {
    mPiggyIcon->setSprite(mPiggyEmpty);
    mPiggyShake->stop();
    b_piggy->hide();
}

void LobbyControl::onClick_showPiggy() {
    MarketPanels::instance->showPiggyBank();
}

} // namespace game
