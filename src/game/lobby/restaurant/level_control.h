#pragma once

#include "game/prelude.h"

#include <array>

namespace game {

struct LevelData;

/// One level's card in the restaurant screen's list.
class LevelControl : public Component {
public:
    void describe(Schema& schema) override;

    void setData(int shopIndex, int levelIndex, const LevelData& data);

private:
    /// Selects the level and opens its panel.
    void startGame();
    void showNewFood(int newFood);
    Routine unlock();
    void showFinalLook();
    void setOpen(bool isOpen);
    bool isNextToPlay() const;

    Handle<Animator> anim_button;
    Handle<Image> i_back;
    Handle<Label> t_level;
    Handle<Object> starBlack;
    std::array<Handle<Object>, 3> ob_star;
    Handle<Object> i_lock;
    /// The gold rim of the next level to play.
    Handle<Object> i_glow;
    Handle<Object> i_unlockItemBack;
    Handle<Image> i_itemIcon;
    Handle<Particles> eff_openLevel;

    int chapter = 0;
    int level = 0;
    int star = 0;
};

} // namespace game
