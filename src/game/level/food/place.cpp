/*
 * Creates an item in its slot and lets it grow from 0.6 to full size in 0.2 seconds.
 */
#include "game/level/food/place.h"

namespace game {
namespace {

constexpr float popFromScale = 0.6F;
constexpr float popSeconds = 0.2F;

} // namespace

const Registered<Place> registered{"Place"};

Object& Place::put(const Template& item) {
    item_ = item.create(object());
    const auto grow = [item = item_](float scale) {
        // The item may be destroyed before the tween ends, hence the test of the captured handle.
        if (item)
            item->pose().scale = {scale, scale};
    };
    Tween::value(*this, popFromScale, 1, popSeconds, grow).ease(Ease::outBack);
    return *item_;
}

} // namespace game
