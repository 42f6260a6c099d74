#pragma once

#include "game/prelude.h"

namespace game {

/// The Children's Day pack as the lobby reaches it: whether it is on offer, and its panel. `AcitvityPackage`
/// derives from it.
class ChildrensDayPack : public Component {
public:
    /// The same object as `AcitvityPackage::instance`.
    static inline Handle<ChildrensDayPack> instance;

    /// The pack is on offer and has not been taken.
    bool canShowPackage = false;

    virtual void showPackage() = 0;
};

/// Whether the three-tier holiday pack is on offer, which the lobby's button and pop-ups ask.
/// `ActivitySdjLibaoManager` derives from it.
class HolidayPackState {
public:
    static constexpr int tierCount = 3;

    static bool hasTierLeft();
    /// The pack's days have begun and not ended, and a tier is left.
    static bool isOnOffer();
};

} // namespace game
