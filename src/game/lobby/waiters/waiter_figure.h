#pragma once

#include "game/prelude.h"

namespace game {

class ShopBean;

/// One of the waiters who stand in a row in the waiter panel: at work once hired, and grey until then.
class WaiterFigure : public Component {
public:
    void describe(Schema& schema) override;

    /// Shows the restaurant's waiter of this place in the hiring order.
    void show(const ShopBean& shop, int index);
    void celebrate();

private:
    Handle<Animator> figure;
    Handle<Label> t_bonus;
    Handle<Object> i_hired;
    Handle<Object> lockView;
    Handle<Label> t_lock;
    Handle<Particles> eff_hired;
};

} // namespace game
