#pragma once

#include "game/foundation/player/game_bean.h"
#include "game/prelude.h"

#include <array>

namespace game {

/// The seven-day pack's claim panel: a card for each day, and one button that takes all that are unlocked.
class Market7Package : public Component {
public:
    void describe(Schema& schema) override;

private:
    template <class T>
    using PerDay = std::array<T, GameBean::packDayCount>;

    void onShow() override { init(); }
    void init();
    void showCard(int day);
    void onClick_GetGems();
    void onClick_Close();
    /// Redraws, ends a pack whose last day has been claimed, and saves.
    void resetData();

    PerDay<Handle<Image>> mImgCard;
    PerDay<Handle<Object>> mImgSign;
    PerDay<Handle<Object>> mImgLock;
    PerDay<Handle<Label>> mColorTxt;
    // For a locked, an unlocked and a claimed day.
    std::array<Sprite, 3> mCardSpr{};
    std::array<Color, 3> mTextColor{};
    Handle<Object> mGet;
    Handle<Label> mGetTitle;
    Handle<Label> mTitle;
    Handle<Label> mNumAll;
};

} // namespace game
