#include "game/foundation/data/game_data.h"
#include "game/foundation/data/guest_data.h"
#include "game/foundation/player/game_bean.h"
#include "game/level/boosters/prop_manager.h"
#include "game/level/customers/guest_control.h"
#include "game/level/customers/guest_manager.h"
#include "support/kitchen_test.h"
#include "support/seen_objects.h"

#include <map>
#include <set>

namespace test {
namespace {

using namespace game;

/// Parts of a level scene that are no decoration: the backdrop, the stage and what the stage holds besides them.
const std::set<std::string, std::less<>> notDecorations{"backdrop", "level",    "street", "worktop",
                                                        "kitchen",  "coinArea", "bin",    "dragged"};
constexpr std::size_t seats = 4;
/// How near two things may come before one seems to belong to the other.
constexpr int breathingRoom = 4;

struct Point {
    int x, y;
};

/// The pixels that something draws, as the difference between a picture with it and one without.
class Ink {
public:
    Ink(const platform::Bitmap& with, const platform::Bitmap& without) : width_(with.width()), height_(with.height()) {
        on_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        const auto a = with.pixels();
        const auto b = without.pixels();
        constexpr int noise = 24;
        for (std::size_t i = 0; i < on_.size(); ++i)
            on_[i] =
                std::abs(a[i].red - b[i].red) + std::abs(a[i].green - b[i].green) + std::abs(a[i].blue - b[i].blue) >
                noise;
    }

    /// Nothing on a canvas of this size.
    Ink(int width, int height) : width_(width), height_(height), on_(static_cast<std::size_t>(width * height)) {}

    /// Puts down pixels measured from a point.
    void put(const std::vector<Point>& pixels, Point at) {
        for (const Point p : pixels)
            if (const Point q{p.x + at.x, p.y + at.y}; q.x >= 0 && q.y >= 0 && q.x < width_ && q.y < height_)
                on_[index(q)] = true;
    }

    bool at(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_ && on_[index(p)]; }

    /// The pixels within this many of those that it draws.
    Ink grown(int by) const {
        Ink wider = *this;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (on_[index({x, y})])
                    for (int dy = -by; dy <= by; ++dy)
                        for (int dx = -by; dx <= by; ++dx)
                            if (const Point p{x + dx, y + dy}; p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_)
                                wider.on_[index(p)] = true;
        return wider;
    }

    /// Its pixels within a box, measured from a point.
    std::vector<Point> within(const Rect& box, Point from) const {
        std::vector<Point> found;
        for (int y = std::max(0, static_cast<int>(box.min.y)); y < std::min(height_, static_cast<int>(box.max.y)); ++y)
            for (int x = std::max(0, static_cast<int>(box.min.x)); x < std::min(width_, static_cast<int>(box.max.x));
                 ++x)
                if (on_[index({x, y})])
                    found.push_back({x - from.x, y - from.y});
        return found;
    }

private:
    std::size_t index(Point p) const {
        return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(p.x);
    }

    int width_, height_;
    std::vector<bool> on_;
};

/// How many of the pixels, put down at a point, fall on the ink.
int touching(const std::vector<Point>& pixels, Point at, const Ink& ink) {
    return static_cast<int>(std::ranges::count_if(pixels, [&](Point p) { return ink.at({p.x + at.x, p.y + at.y}); }));
}

/// What a customer draws at a seat, measured from the seat.
struct Figure {
    std::vector<Point> body;
    std::vector<Point> bubble;
};

/// Each restaurant with every decoration at its last look, the boosters on show, and every look of customer seated
/// in turn with the longest order of the restaurant. What is drawn over what is found from pictures of the screen
/// with and without each thing.
class StageLayout : public KitchenTest, public testing::WithParamInterface<int> {
protected:
    StageLayout() : KitchenTest(GetParam()) {}

    void SetUp() override {
        PropManager::selectPropList = {true, true, true};
        GameBean::playerProp = {1, 1, 1};
        Upgrades upgrades = allAt(3);
        for (const ShopUpgradeData& item : GameData::itemsOf(GetParam() - 1))
            upgrades[item.key] = 3;
        startLevel(lastLevel, upgrades);
        closeTheStreet();
        sortDecorations();
        lookAtDecorations();
        seatEveryLook();
    }

    /// The decorations of the scene itself, and those that stand on the counter; apart, those strung across the
    /// whole window, such as a garland.
    void sortDecorations() {
        const std::vector<Seen> all = seenObjects();
        const Object& stage = *GuestManager::instance->object().parent();
        for (const Object* holder : std::initializer_list<const Object*>{stage.parent(), &stage})
            for (Object* part : holder->children()) {
                if (notDecorations.contains(part->name()))
                    continue;
                float left = 1e6F;
                float right = -1e6F;
                for (const Seen& seen : all)
                    if (seen.draws && (seen.path + "/").starts_with(part->path() + "/")) {
                        left = std::min(left, seen.box.min.x);
                        right = std::max(right, seen.box.max.x);
                    }
                (right - left > 1200 ? garlands : decorations).emplace_back(part);
            }
        for (const char* booster : {"booster0", "booster1", "booster2"})
            boosters.emplace_back(find(booster));
    }

    static void show(const std::vector<Handle<Object>>& objects, bool shown) {
        for (const Handle<Object>& object : objects)
            object->setActive(shown);
    }

    platform::Bitmap picture() { return game().screenshot(); }

    void lookAtDecorations() {
        show(boosters, false);
        const platform::Bitmap all = picture();
        canvas = {all.width(), all.height()};
        show(decorations, false);
        const platform::Bitmap garlandsOnly = picture();
        show(garlands, false);
        const platform::Bitmap none = picture();
        show(boosters, true);
        const platform::Bitmap boostersOnly = picture();
        decorationInk = Ink(all, garlandsOnly).grown(breathingRoom);
        everyDecorationInk = Ink(all, none).grown(breathingRoom);
        boosterInk = Ink(boostersOnly, none);
        show(decorations, true);
        show(garlands, true);
    }

    /// Seats four at a time until every look has sat, and keeps what each drew.
    void seatEveryLook() {
        const GuestData::GuestWantFood order = longestOrder();
        const std::size_t looks = GuestManager::instance->lookCount();
        while (bodies.size() < looks) {
            for (std::size_t seat = 0; seat < seats; ++seat)
                GuestManager::instance->admit(seat, order);
            waitUntil([] { return std::ranges::all_of(GuestManager::instance->guests(), &GuestControl::isSeated); });
            wait(1);
            if (bodies.empty())
                shot(fmt::format("stage-{}", GetParam()));
            measureGuests();
            closeTheStreet();
            step();
        }
    }

    void measureGuests() {
        show(decorations, false);
        show(garlands, false);
        show(boosters, false);
        const std::vector<GuestControl*> guests = GuestManager::instance->guests();
        // A bubble that is shown again pops up anew, so the bubbles are looked at before they are hidden.
        const auto showAll = [&](const char* part, bool shown) {
            for (GuestControl* guest : guests)
                guest->object().find(part)->setActive(shown);
        };
        showAll("body", false);
        const platform::Bitmap bubbles = picture();
        showAll("bubble", false);
        const platform::Bitmap none = picture();
        showAll("body", true);
        const platform::Bitmap figures = picture();
        show(decorations, true);
        show(garlands, true);
        show(boosters, true);

        const Ink bodyInk(figures, none);
        const Ink bubbleInk(bubbles, none);
        for (const GuestControl* guest : guests) {
            const Point seat = seatOf(*guest);
            const float x = static_cast<float>(seat.x);
            bodies.emplace(guest->object().name(), bodyInk.within({{x - 160, 0}, {x + 160, height()}}, seat));
            bubble = bubbleInk.within({{x + 40, 0}, {x + 260, height()}}, seat);
            if (seatPoints.size() < seats)
                seatPoints.emplace(guest->object().parent()->name(), seat);
        }
    }

    float height() const { return static_cast<float>(canvas.y); }

    static Point seatOf(const GuestControl& guest) {
        const Rect box = drawnBox(guest.object());
        return {static_cast<int>(box.centre().x), static_cast<int>(box.max.y)};
    }

    static Rect drawnBox(const Object& object) {
        for (const Seen& seen : seenObjects())
            if (seen.path == object.path())
                return seen.box;
        return {};
    }

    static GuestData::GuestWantFood longestOrder() {
        GuestData::GuestWantFood longest;
        for (int level = 0; level < lastLevel; ++level)
            for (const auto& order : GuestData(GetParam() - 1, level).guestWantFood)
                if (order.type.size() > longest.type.size())
                    longest = order;
        return longest;
    }

    std::vector<Handle<Object>> decorations, garlands, boosters;
    Ink decorationInk{0, 0}, everyDecorationInk{0, 0}, boosterInk{0, 0};
    std::map<std::string, std::vector<Point>> bodies;
    std::vector<Point> bubble;
    std::map<std::string, Point> seatPoints;
    /// The size of the pictures.
    Point canvas{};
};

TEST_P(StageLayout, NothingSeemsToBelongToACustomerThatIsNotHis) {
    for (const auto& [seat, at] : seatPoints) {
        for (const auto& [look, body] : bodies)
            EXPECT_EQ(touching(body, at, everyDecorationInk), 0) << "a decoration by the " << look << " at " << seat;

        // The bubbles and what lies behind them may meet; a bubble and another customer may not.
        Ink bubbleHere(canvas.x, canvas.y);
        bubbleHere.put(bubble, at);
        bubbleHere = bubbleHere.grown(breathingRoom);
        for (const auto& [other, elsewhere] : seatPoints) {
            if (seat == other)
                continue;
            EXPECT_EQ(touching(bubble, elsewhere, bubbleHere), 0) << "the bubbles at " << seat << " and " << other;
            for (const auto& [look, body] : bodies)
                EXPECT_EQ(touching(body, elsewhere, bubbleHere), 0)
                    << "the bubble at " << seat << " over the " << look << " at " << other;
        }
    }
    // The booster icons can but lie over what is strung across the whole window.
    EXPECT_EQ(
        touching(boosterInk.within({{0, 0}, {static_cast<float>(canvas.x), height()}}, {0, 0}), {0, 0}, decorationInk),
        0)
        << "a decoration under the boosters";
}

INSTANTIATE_TEST_SUITE_P(EveryKitchen, StageLayout, testing::Range(1, 7));

} // namespace
} // namespace test
