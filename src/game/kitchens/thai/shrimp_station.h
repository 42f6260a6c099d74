#pragma once

#include "game/kitchens/common/cook_station.h"

namespace game {

/// What the shrimp grill and the soup pot share: a raw shrimp can be dropped on them, and the lesson follows their
/// product from the heat to its bowl.
class ShrimpStation : public CookStation {
public:
    void describe(Schema& schema) override;

protected:
    /// Takes or gives up its hover slot in the kitchen, which is where the raw shrimp looks.
    virtual void setHovered(bool hovered) = 0;

private:
    void enter() { setHovered(true); }
    void exit() { setHovered(false); }

    void onCooked() override;
    bool pressInLesson() override;
    void onHandedOver() override;
    void onMissed() override;
};

} // namespace game
