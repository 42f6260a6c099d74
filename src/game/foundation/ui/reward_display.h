#pragma once

#include "game/foundation/ui/reward.h"
#include "game/prelude.h"

namespace game {

/// The reward display as the lower folders reach it: the panel, and icons that fly. It only shows: granting and saving
/// are the caller's business. The display itself (`GetResControl`) derives from it and is known here as
/// `RewardDisplay::instance`.
class RewardDisplay : public Component {
public:
    static inline Handle<RewardDisplay> instance;

    /// Shows the rewards over the dimmed screen.
    virtual void setDate(RewardList data) = 0;
    /// Flies icons from one world point to another, without the panel.
    virtual void createRes(RewardKind id, Vec2 startPostion, Vec2 endPosition, int num) = 0;
};

} // namespace game
