#pragma once

#include "game/foundation/data/guest_data.h"
#include "game/level/customers/mood.h"
#include "game/prelude.h"

#include <array>

namespace game {

/// A customer's speech bubble: a row for each food of the order, beside the patience bar.
class OrderBubble : public Component {
public:
    void describe(Schema& schema) override;

    /// Makes it as tall as this many rows.
    void setRows(std::size_t count);
    /// Where the icon of a row goes.
    Object& point(std::size_t row) const { return *pointList.at(row); }
    /// Ticks a row off.
    void showEaten(std::size_t row);

    /// The share of the patience that is left.
    float patience() const { return imgWaitTime->fill(); }
    void setPatience(float share) { imgWaitTime->setFill(share); }
    void setMood(Mood mood);
    /// Frosts it over, to show that the patience stands still.
    void freeze() { eff_time->show(); }
    /// It grows while food that the customer wants is held over them.
    void setEager(bool eager);

private:
    std::array<Handle<Object>, GuestData::maxFoods> pointList;
    float rowHeight = 0;
    Handle<Image> imgWaitTime;
    std::array<Sprite, moodCount> spx_time{};
    Handle<Object> eff_time;
    Template eff_done;
};

} // namespace game
