/*
 * Follows customers from taking a seat to leaving it: what they accept, how patience turns into
 * mood, tip and leaving, and how their money reaches the takings through coin bags. Customers runs
 * in a plain level, where serve and feed replace the cooking if a test is not about it. Crossing
 * checks frame by frame what is drawn while customers pass each other, and CustomerLooks compares
 * the animation clips in a scene without play. Payments go on to the sprint goals and the piggy
 * bank, which are tested here by recording them directly.
 */
#include "game/foundation/data/game_data.h"
#include "game/foundation/player/game_bean.h"
#include "game/level/counter/gold_control.h"
#include "game/level/customers/guest_manager.h"
#include "game/level/customers/guest_records.h"
#include "game/level/food/food_plate_control.h"
#include "game/offers/sprint/activity_chongci_manager.h"
#include "support/kitchen_test.h"
#include "support/level_test.h"
#include "support/seen_objects.h"

#include <array>
#include <map>
#include <set>

namespace test {
namespace {

using namespace game;

class Customers : public LevelTest {
protected:
    static std::string clipOf(const GuestControl& guest) {
        return guest.object().find("body")->require<Animator>().clip();
    }

    /// Waits for a customer who wants more than one food.
    GuestControl& hungryGuest() {
        while (seatedGuest().order().size() < 2) {
            serve(seatedGuest());
            // The bag has to be collected, since it keeps the seat taken and the next customer
            // would not come.
            hud().coinBags().back()->getGolds();
        }
        return seatedGuest();
    }
};

TEST_F(Customers, AnOrderGoesFromTheGrillToTheTakings) {
    openLevel();
    GuestControl& guest = seatedGuest();
    click("Shop1MakeFoodManager.createPeigenPanzi");
    click("Shop1MakeFoodManager.createKaoPeigen");
    Object& plate = find("plates/sandwich");

    drag(plate, guest.object());
    EXPECT_TRUE(guest.isSeated()) << "bare bread is refused";
    // The bacon needs about 5 seconds before it can be taken off.
    wait(5.2);
    drag(find("baconGrill/bacon"), plate);
    // Read now, because the plate is handed over on the next line.
    const int price = plate.require<FoodPlateControl>().getPrice();
    drag(plate, guest.object());
    EXPECT_EQ(GameManager::guestCount, 1);
    EXPECT_EQ(hud().takings(), 0) << "the bag is still on the counter";

    wait(0.6);
    // The takings move only with this touch: the price and the tip arrive together when the bag is
    // collected.
    click("GoldControl.touchDown");
    EXPECT_EQ(hud().takings(), price + hud().tips());
    EXPECT_EQ(textOf("takings/value"), std::to_string(hud().takings()));
    EXPECT_EQ(GameBean::playerExp, level().dataFoodExp);
    EXPECT_TRUE(hud().coinBags().empty());
}

TEST_F(Customers, WhatTheyEatAndPayCountsForTheSprintGoalOfTheDay) {
    using Sprint = ActivityChongciManager;
    using enum SprintGoal;
    boot();
    // Each goal is paired with what one round should add to it. Of the three foods kele is the
    // drink, so orders count 3, dishes 2 and drinks 1. Takings are 20 + 4 = 24, and no level is
    // won.
    const std::vector<std::pair<SprintGoal, int>> cases{
        {payingGuests, 1}, {eatenOrders, 3}, {eatenDishes, 2}, {drinks, 1}, {tips, 4}, {takings, 24}, {wonLevels, 0}};
    Sprint::isOpenChongci = EventState::open;
    Sprint::progress_chongci = 0;
    for (const auto& [goal, progress] : cases) {
        // Goal and counter are set anew for each case, or the rounds would add up.
        Sprint::chongciData.assign(1, {});
        Sprint::chongciData.front().type = goal;
        Sprint::progress_num = 0;
        for (const FoodType food : {FoodType::sanmingzhi, FoodType::kele, FoodType::baomihua})
            setTaskBean(food);
        recordPayment(20, 4);
        EXPECT_EQ(Sprint::progress_num, progress) << static_cast<int>(goal);
    }
}

TEST_F(Customers, TheMoodSoursUntilTheyStormOffWithoutPaying) {
    openLevel();
    // The customer is destroyed at the end of the test, and only a handle can be asked about that.
    const Handle<GuestControl> guest = seatedGuest();
    EXPECT_EQ(clipOf(*guest), "stand_kaixin");

    waitUntil([&] { return guest->mood() == Mood::middling; });
    // Patience starts at 15. The mood turns middling at 11.25 and angry at 4.5, and the margin
    // allows for the frame in which the wait ends.
    EXPECT_NEAR(guest->patienceLeft(), 15 * 0.75, 0.25);
    EXPECT_EQ(clipOf(*guest), "bunaifan");
    waitUntil([&] { return guest->mood() == Mood::angry; });
    EXPECT_NEAR(guest->patienceLeft(), 15 * 0.3, 0.25);
    // The standing clip is checked a second later, once the change of mood has had time to play.
    wait(1);
    EXPECT_EQ(clipOf(*guest), "stand_bugaoxing");

    waitUntil([&] { return !guest->isSeated(); });
    EXPECT_EQ(clipOf(*guest), "fennu");
    EXPECT_TRUE(hud().isLoseAGuest);
    // Nothing was eaten, so no bag is left behind.
    EXPECT_TRUE(hud().coinBags().empty());
    waitUntil([&] { return !guest; }, 6);
}

TEST_F(Customers, TheTipFollowsTheMood) {
    // The tip may lie up to spread away from usualTip. The angry case has no spread, so there the
    // tip must be exactly 0.
    struct Case {
        Mood mood;
        int usualTip;
        int spread;
        const char* bag;
    };
    openLevel(20);
    // A round number set by hand makes the cases easy to follow: 20 when happy and half of it when
    // middling.
    level().data_tip = 20;
    for (const Case& each :
         {Case{Mood::happy, 20, 2, "level/bag-happy"}, Case{Mood::middling, 10, 2, "level/bag-middling"},
          Case{Mood::angry, 0, 0, "level/bag-angry"}}) {
        // Sends the last customer off, so each case starts with a new one at full patience.
        GuestManager::instance->guestsGoOut();
        GuestControl& guest = seatedGuest();
        // The last food decides, and those before it give patience back.
        for (std::size_t row = 1; row < guest.order().size(); ++row)
            feed(guest, row);
        // The mood is awaited with only row 0 left to eat, so serving that row ends the order in
        // exactly this mood.
        waitUntil([&] { return guest.mood() == each.mood; });
        serve(guest);

        const int tipsBefore = hud().tips();
        GoldControl& bag = *hud().coinBags().back();
        EXPECT_EQ(bag.object().find("sack")->require<Image>().sprite(), Resources::sprite(each.bag));
        bag.getGolds();
        EXPECT_NEAR(hud().tips() - tipsBefore, each.usualTip, each.spread);
    }
    // Three customers paid but the angry one gave no tip, and such a payment is not counted.
    EXPECT_EQ(GameManager::guestTipCount, 2);
}

TEST_F(Customers, APartOfTheOrderBuysPatienceAndIsPaidFor) {
    openLevel(30);
    GuestControl& guest = hungryGuest();
    waitUntil([&] { return guest.patienceLeft() < 4; });
    const float before = guest.patienceLeft();
    const int price = guest.order()[0].icon->getPrice();
    feed(guest, 0);
    // One food of several gives 3 seconds back. With 3.9 left the customer would go on with 6.9,
    // and the mood then reads middling.
    EXPECT_FLOAT_EQ(guest.patienceLeft(), before + 3);
    EXPECT_EQ(guest.mood(), Mood::middling);

    const int takings = hud().takings();
    const int served = GameManager::guestCount;
    // The customer is left to run out of patience. The bag then holds the price of the eaten food
    // with no tip, and guestCount does not rise for an unfinished order.
    waitUntil([&] { return !guest.isSeated(); });
    hud().coinBags().back()->getGolds();
    EXPECT_EQ(hud().takings(), takings + price);
    EXPECT_EQ(GameManager::guestCount, served);
}

TEST_F(Customers, CoinBagsKeepTheSeatsUntilOneIsCollected) {
    openLevel(30);
    for (int seat = 0; seat < 4; ++seat)
        serve(seatedGuest());
    // Long enough for newcomers to arrive if a seat were free. All four are kept by bags, so the
    // counter stays empty.
    wait(25);
    ASSERT_TRUE(GuestManager::instance->guests().empty());

    click("GoldControl.touchDown");
    // One bag frees one seat, so exactly one customer comes.
    wait(0.25);
    EXPECT_EQ(GuestManager::instance->guests().size(), 1U);
}

TEST_F(Customers, OneWhoLeavesUnderThePlateDoesNotKeepItFromTheBin) {
    openLevel();
    GuestControl& guest = seatedGuest();
    click("Shop1MakeFoodManager.createPeigenPanzi");
    const Handle<Object> plate = find("plates/sandwich");
    // The drag is done by hand in steps, because the customer has to leave while the plate hovers
    // over the seat. The drop target remembered from then must not hide the bin.
    press(pointOn(*plate));
    move(pointOn(guest.object()));
    waitUntil([&] { return !guest.isSeated(); });

    move(pointOn(withHandler("RubbishControl.enter")));
    release();
    EXPECT_FALSE(plate);
    // Bare bread is worth 4, and the bin takes half.
    EXPECT_EQ(textOf("penalty"), "-2");
}

TEST_F(Customers, DecorationsRaiseTheLevelsNumbers) {
    boot();
    for (const char* decoration : {"0_16", "0_17", "0_18", "0_19"})
        GameBean::getShopBean(0).shopUpgradeList_lv.at(decoration) = 2;
    openLevel();
    const LevelData& rows = GameData::getLevelData();
    // Multiplied before it is divided, since the other way round integer division would turn 120 /
    // 100 into 1 and lose the raise.
    EXPECT_EQ(level().data_tip, rows.tip[0] * 120 / 100);
    EXPECT_EQ(textOf("guests/value"), std::to_string(rows.guestMaxNum[0] + 2));

    GuestControl& guest = seatedGuest();
    waitUntil([&] { return guest.mood() == Mood::middling; });
    // The decorations lift patience from 15 to 18 and also move the turn to middling from 0.75 to
    // 0.65, which is at 11.7 seconds.
    EXPECT_NEAR(guest.patienceLeft(), 18 * 0.65, 0.25);
}

TEST_F(Customers, EverySecondPaymentFillsThePiggyBankUntilItIsFinished) {
    boot();
    const int ceiling = GameData::mPiggyBankDic.at(1).ceiling;
    GameBean::hadPiggyGems = ceiling - 2;
    // Seven payments bring four gems, as the first, third, fifth and seventh count. Two fill the
    // bank to its ceiling and the other two are recorded as lost.
    for (int payment = 0; payment < 7; ++payment)
        recordPayment(10, 1);
    EXPECT_EQ(GameBean::hadPiggyGems, ceiling);
    EXPECT_EQ(GameBean::lossPiggyGems, 2);

    GameBean::isFinishPiggy = true;
    GameBean::indexPiggy = static_cast<int>(GameData::mPiggyBankDic.size());
    recordPayment(10, 1);
    EXPECT_EQ(GameBean::lossPiggyGems, 2);
}

/// What a customer shows over a round of one clip, in the Moods scene that stands them side by side.
struct Look {
    // A sprite is kept once however many frames show it, so whole looks can be compared as sets.
    std::set<std::string> eyes, mouths, marks;
    /// Summed angles of the upper arms and forearms, averaged over the round.
    std::array<float, 4> arms{};
};

/// Customers who cross on the street.
class Crossing : public KitchenTest {
protected:
    /// Everything that the figure draws, in drawing order.
    static std::vector<Seen> partsOf(const std::vector<Seen>& all, const GuestControl& guest) {
        std::vector<Seen> parts;
        // The path prefix keeps the figure and drops whatever else hangs on the customer. The
        // order of the list is preserved.
        std::ranges::copy_if(all, std::back_inserter(parts), [&](const Seen& seen) {
            return seen.draws && seen.path.starts_with(guest.object().path() + "/body");
        });
        return parts;
    }

    static std::ptrdiff_t drawnAt(const std::vector<Seen>& all, const GuestControl& guest) {
        // The slash at the end keeps a name from matching a longer one that starts the same way. A
        // lower result means drawn earlier and so further back. With no match the result is the
        // size of the list.
        const auto first = std::ranges::find_if(
            all, [&](const Seen& seen) { return seen.path.starts_with(guest.object().path() + "/"); });
        return first - all.begin();
    }
};

TEST_F(Crossing, OneWhoStormsOffPassesBehindNewcomersAndShowsNothingOverTheirHeads) {
    startLevel(3);
    closeTheStreet();
    const Handle<GuestControl> leaver = seatGuest({{FoodType::sanmingzhi, {0}}}, 1);
    std::vector<Handle<GuestControl>> newcomers;
    // The leaver has seat 1, so with newcomers bound for seats on both sides somebody has to cross
    // its path.
    for (const std::size_t seat : {0, 2, 3})
        newcomers.emplace_back(
            GuestManager::instance->admit(seat, GuestData::GuestWantFood{{FoodType::sanmingzhi}, {{0}}}));
    leaver->goOut(GuestControl::Leaving::outOfPatience);

    int framesBehind = 0;
    // Steps before each look and runs until the leaver is destroyed, which turns the handle false.
    for (step(); leaver; step()) {
        const std::vector<Seen> all = seenObjects();
        for (const Handle<GuestControl>& newcomer : newcomers) {
            // Only those still walking in matter. The handle is asked first, as a newcomer may be
            // gone.
            if (!newcomer || newcomer->isSeated())
                continue;
            EXPECT_LT(drawnAt(all, *leaver), drawnAt(all, *newcomer)) << "one who leaves walks behind one who comes";
            const std::vector<Seen> front = partsOf(all, *newcomer);
            const auto skull =
                std::ranges::find_if(front, [](const Seen& seen) { return seen.path.ends_with("/skull"); });
            ASSERT_NE(skull, front.end());
            // The column above the newcomer's skull, as wide as the skull and reaching up to y =
            // 0, since y grows downwards here.
            const Rect overHead{{skull->box.min.x, 0}, {skull->box.max.x, skull->box.min.y}};
            // At 180 units or more the two are too far apart to count as crossing.
            if (std::abs(newcomer->object().worldPosition().x - leaver->object().worldPosition().x) >= 180)
                continue;
            ++framesBehind;
            for (const Seen& part : partsOf(all, *leaver)) {
                // The leaver's head and hair may show above the newcomer, as with anyone walking
                // behind. Any other part there would look like a sign over the wrong head.
                const bool isHead = part.path.ends_with("/skull") || part.path.ends_with("/hair");
                EXPECT_FALSE(!isHead && overlap(part.box, overHead)) << part.path;
            }
        }
    }
    // Without this the test would pass even if the two never came close, because the checks above
    // would not run.
    EXPECT_GT(framesBehind, 10) << "nobody crossed";
}

using CustomerLooks = GameTest;

TEST_F(CustomerLooks, MoodsAndWaysOfLeavingDifferInFaceAndGesture) {
    const std::vector<std::string> clips{"stand_kaixin", "stand_fangsong", "stand_bugaoxing", "walk_bugaoxing",
                                         "walk_fennu"};
    bootScene("Moods");
    const auto shown = [](const std::string& part) -> std::string {
        // A part may show no sprite in some frames. It then counts as an empty name, which is kept
        // for eyes and mouths but skipped for marks.
        const engine::Sprite sprite = find(part).require<engine::Image>().shownSprite();
        return sprite ? sprite->name : "";
    };
    std::map<std::string, Look> looks;
    // 240 steps, or 4 seconds at 60 steps a second.
    constexpr int frames = 4 * 60;
    for (int frame = 0; frame < frames; ++frame, step()) {
        for (const std::string& clip : clips) {
            Look& look = looks[clip];
            const std::string at = "builder/" + clip + "/";
            look.eyes.insert(shown(at + "eyes"));
            look.mouths.insert(shown(at + "mouth"));
            // The flush is left out: a change of colour alone is no sign.
            for (const char* mark : {"vein", "sweat", "steamL", "huff", "heart", "storm"})
                if (const std::string sprite = shown(at + mark); !sprite.empty())
                    look.marks.insert(sprite);
            const char* arms[] = {"armL", "armR", "foreL", "foreR"};
            for (std::size_t i = 0; i < 4; ++i)
                look.arms.at(i) += find(at + arms[i]).pose().angle / frames;
        }
    }

    for (std::size_t a = 0; a < clips.size(); ++a)
        for (std::size_t b = a + 1; b < clips.size(); ++b) {
            const Look& one = looks[clips[a]];
            const Look& other = looks[clips[b]];
            // Adds up how far the four average angles lie apart. Differences of 20, 15, 5 and 5
            // make 45 and pass; four of 10 make only 40 and fail.
            float gesture = 0;
            for (std::size_t i = 0; i < 4; ++i)
                gesture += std::abs(one.arms.at(i) - other.arms.at(i));
            // Sprites in common are allowed here, as long as the sets of eyes or of mouths are not
            // the same.
            EXPECT_TRUE(one.eyes != other.eyes || one.mouths != other.mouths) << clips[a] << " and " << clips[b];
            EXPECT_GT(gesture, 40) << clips[a] << " and " << clips[b];
        }
    // The two ways of leaving angry: served but cross, and sent off by an empty patience bar.
    const Look& cross = looks["walk_bugaoxing"];
    const Look& furious = looks["walk_fennu"];
    // Stricter than for the other pairs: not one eye sprite may be shared, and the same holds for
    // the marks below.
    EXPECT_TRUE(std::ranges::none_of(cross.eyes, [&](const std::string& eyes) { return furious.eyes.contains(eyes); }));
    EXPECT_NE(cross.mouths, furious.mouths);
    // Needed because none_of is true for an empty set, so a clip without marks would pass the next
    // check.
    EXPECT_FALSE(cross.marks.empty());
    EXPECT_TRUE(
        std::ranges::none_of(cross.marks, [&](const std::string& mark) { return furious.marks.contains(mark); }));
    shot("customer-moods");
}

} // namespace
} // namespace test
