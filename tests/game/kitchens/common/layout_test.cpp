/*
 * Checks the geometry of fully upgraded kitchens: targets must be large enough and reachable,
 * bubbles uncovered, and coin bags clear of anything that can be pressed. The cases walk the tree
 * of shown objects and compare rectangles in world space. Where guests are needed, they are seated
 * with food from the level's own first order, and a coin bag appears once such a guest has been
 * fed.
 */
#include "game/foundation/data/game_data.h"
#include "game/level/counter/gold_control.h"
#include "game/level/customers/guest_control.h"
#include "game/level/screen/game_hud.h"
#include "support/kitchen_test.h"

namespace test {
namespace {

using namespace game;

/// Each restaurant at its last level, with everything bought.
class KitchenLayout : public KitchenTest, public testing::WithParamInterface<int> {
protected:
    KitchenLayout() : KitchenTest(GetParam()) {}

    void SetUp() override {
        Upgrades upgrades = allAt(0);
        // Items have different top levels, so each gets its own maximum in place of the common 0.
        // The test parameter counts from 1 and the data from 0: restaurant 4 reads index 3.
        for (const ShopUpgradeData& item : GameData::itemsOf(GetParam() - 1))
            upgrades[item.key] = item.maxLevel;
        openKitchen(lastLevel, upgrades);
    }

    static void forEachShown(const Object& object, const std::function<void(const Object&)>& visit) {
        // A hidden object ends the walk at that point, so nothing beneath it is visited.
        if (!object.shown())
            return;
        visit(object);
        for (const auto& child : object.children())
            forEachShown(*child, visit);
    }

    static Rect boundsOf(const Object& object) { return object.worldTransform().bounds(object.rect()); }
};

TEST_P(KitchenLayout, EveryTargetIsLargeEnoughAndWithinReach) {
    // Just under 64, which leaves room for rounding when a target of exactly 64 goes through its
    // transform.
    constexpr float leastSize = 63.9F;
    autoplay(30); // fills the places
    wait(0.5);

    forEachShown(find("kitchen"), [&](const Object& object) {
        if (!object.hitEnabled() || !object.interactable())
            return;
        // The area that takes the press is measured, not the picture, and the shorter side
        // decides: 120 by 60 would fail.
        const Vec2 size = object.worldTransform().bounds(object.hitBounds()).size();
        EXPECT_GE(std::min(size.x, size.y), leastSize) << object.path();
        EXPECT_TRUE(canReach(object)) << object.path();
    });
}

TEST_P(KitchenLayout, NoDecorationOrStationStandsInFrontOfABubble) {
    const GuestData::GuestWantFood order = GuestData(GetParam() - 1, lastLevel - 1).guestWantFood.front();
    const std::pair food{order.type.front(), order.Seasoning.front()};
    const Object& street = find("street");

    for (std::size_t seat = 0; seat < 4; ++seat) {
        const Rect bubble = boundsOf(*seatGuest({food, food, food}, seat).object().find("bubble"));
        forEachShown(*street.parent(), [&](const Object& object) {
            // An object without a picture covers nothing, and whatever belongs to the street
            // itself is exempt.
            const bool isInFront = object.get<Image>() && !object.isWithin(street);
            EXPECT_TRUE(!isInFront || boundsOf(object).intersection(bubble).empty())
                << object.path() << " reaches up to " << boundsOf(object).max.y;
        });
    }
}

// Coin bags land in front of the counter's back row; a station there would be hidden under them.
TEST_P(KitchenLayout, NoCoinBagLiesOverAnythingThatCanBePressed) {
    autoplay(30); // fills the places
    closeTheStreet();
    const GuestData::GuestWantFood order = GuestData(GetParam() - 1, lastLevel - 1).guestWantFood.front();
    const std::pair food{order.type.front(), order.Seasoning.front()};
    std::vector<Rect> bags;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        GuestControl& guest = seatGuest({food}, seat);
        // Feeding the guest its single dish completes the order and leaves a coin bag; the second
        // that follows gives the bag time to land.
        ASSERT_TRUE(guest.isEat(*guest.order().front().icon));
        wait(1);
    }
    for (const GoldControl* bag : GameHUD::instance->coinBags())
        bags.push_back(boundsOf(bag->object()));
    // With fewer than four bags the comparisons below could pass without having tested every seat.
    ASSERT_EQ(bags.size(), 4U);

    forEachShown(find("kitchen"), [&](const Object& object) {
        if (!object.hitEnabled() || !object.interactable())
            return;
        const Rect target = object.worldTransform().bounds(object.hitBounds());
        for (const Rect& bag : bags)
            EXPECT_TRUE(target.intersection(bag).empty()) << object.path() << " lies under a coin bag";
    });
}

INSTANTIATE_TEST_SUITE_P(Restaurant, KitchenLayout, testing::Range(1, 7), testing::PrintToStringParamName());

} // namespace
} // namespace test
