#pragma once

#include "game/prelude.h"

namespace game {

/// The wok, which takes two ingredients and fries them into sauce.
class Shop4MakeIngredientsContorl : public Component {
public:
    /// Grows while an ingredient that it lacks is held over it.
    void setEnterBig(bool isEnter, int order);
    /// An ingredient is dropped in.
    void setStatus(int index);

private:
    /// Which of the ingredients are in.
    std::array<bool, 2> stepStatus{};
};

} // namespace game
