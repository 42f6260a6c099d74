#include "game/offers/holiday/gift_box.h"

#include <array>

namespace game {
namespace {

const Registered<GiftBox> registered{"GiftBox"};

/// By look; "tishi" is the hint.
constexpr std::array clips{"idle_close", "tishi", "idle_open"};

} // namespace

void GiftBox::setLook(Look look) {
    look_ = look;
    object().require<Animator>().play(clips.at(static_cast<std::size_t>(look)));
}

void GiftBox::open() {
    look_ = Look::opened;
    object().require<Animator>().play("open");
}

} // namespace game
