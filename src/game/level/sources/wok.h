#pragma once

#include "game/prelude.h"

namespace game {

/// The wok as the level's toppings reach it, for a topping that is also one of its two ingredients. The kitchen's wok
/// derives from it and stands in `GameManager::tempEnterMakeIngredients` while something is held over it.
class Wok {
public:
    /// Grows while an ingredient that it wants is held over it.
    virtual void setEnterBig(bool isEnter, int order) = 0;
    /// An ingredient is put in.
    virtual void setStatus(int index) = 0;
    /// The wok is a component, and a handle to it follows the component's lifeline.
    virtual const Lifeline& lifeline() const = 0;

protected:
    ~Wok() = default;
};

} // namespace game
