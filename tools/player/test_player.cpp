/*
 * Plays a level turn by turn until the hand has spent the given time, the result is shown or the
 * level is gone. In each turn the newcomer goes first; if it does nothing, an offer is declined or
 * the planned moves are tried in order until one succeeds.
 */
#include "player/test_player.h"

#include "engine/objects/placed.h"
#include "game/foundation/player/game_bean.h"
#include "game/level/screen/game_hud.h"
#include "player/planner.h"

#include <algorithm>

namespace player {
namespace {

using namespace game;

/// How long it takes the player to notice that there is something to do.
constexpr float glanceSeconds = 0.2F;

} // namespace

void TestPlayer::play(double seconds) {
    if (!GameHUD::instance)
        throw std::runtime_error("no level is being played");
    // Fetched before the first turn, so a chapter without recipes throws before anything is
    // touched.
    const Recipes recipes = Cookbook::of(GameBean::select_chapter);
    const double end = hand_.secondsSpent() + seconds;
    while (hand_.secondsSpent() < end && GameHUD::instance && !GameHUD::instance->isResultShown())
        takeTurn(recipes);
}

void TestPlayer::takeTurn(const Recipes& recipes) {
    if (newcomer_.takeTurn())
        return;
    if (GameHUD::instance->isOfferShown())
        declineOffer();
    else if (!GameHUD::isPaused() && !GameHUD::instance->isEnd)
        for (const Move& move : plan(recipes))
            if (hand_.make(move)) {
                hand_.rest(hesitation_);
                return;
            }
    // Reached when no planned move succeeded, but also during a pause and after an offer.
    hand_.rest(glanceSeconds);
}

void TestPlayer::declineOffer() {
    for (const Placed& placed : drawingOrder())
        if (std::ranges::count(placed.object->bindings(), "GameHUD.OnClick_noLookVideo") > 0 &&
            hand_.make(tap(*placed.object)))
            return;
}

} // namespace player
