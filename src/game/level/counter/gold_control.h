#pragma once

#include "game/level/customers/mood.h"
#include "game/prelude.h"

#include <array>

namespace game {

/// The coin bag that a customer leaves on the counter. It blocks the seat until it is tapped.
class GoldControl : public Component {
public:
    void describe(Schema& schema) override;

    void setData(int prices, int tipped, Mood mood, int experience);
    /// Collects it.
    void getGolds();

private:
    void touchDown() { getGolds(); }
    void showCollected() const;

    std::array<Sprite, moodCount> sprite_list{};
    Handle<Image> i_image;
    Template eff_get;

    int value = 0;
    int tip = 0;
    int exp = 0;
};

} // namespace game
