#pragma once

#include "game/foundation/player/challenge_state.h"
#include "game/prelude.h"

#include <array>

namespace game {

/// The day's five levels as dumplings on a river, with a boat that shows where the player is heading.
class ChallengePath : public Component {
public:
    void describe(Schema& schema) override;

    /// The levels before `level` are won and the boat lies at that one; with all of them won it has sailed off.
    void show(int level);
    /// Turns the boat round at the start, where giving up leads.
    void pointBack();
    void greyOut(int level);

private:
    template <class T>
    using PerLevel = std::array<Handle<T>, ChallengeState::levelsPerDay>;

    void wake() override;
    void placeArrow(int level, Sprite picture);

    PerLevel<Animator> osso_levelList;
    /// The mark on each platform ("taizi") whose level was won on this path; none is taken down again.
    PerLevel<Object> i_pointTaizi;
    Handle<Image> i_arrow;
    /// Forward and back.
    std::array<Sprite, 2> spx_arrow{};
};

} // namespace game
