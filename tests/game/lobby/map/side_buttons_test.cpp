/*
 * Drives the buttons along the sides of the town map, from their captions and timed offers to the
 * room they leave each other and the restaurants. The timed tests write an offer's state and end
 * time straight into the game's static data, then reload, resume or refresh the lobby, because
 * that is when the screen takes them up. The layout tests show all the buttons at once and compare
 * the boxes that are drawn. Sounds are cleared just before the step under test, so that a count
 * covers that step alone.
 */
#include "../lobby_test.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/startup/framework_init.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/lobby/map/lobby_control.h"
#include "game/offers/challenge/activity_mananger.h"
#include "support/seen_objects.h"

namespace game {
namespace {

class SideButtons : public test::LobbyTest {
protected:
    // Names of children of sideButtons. The layout tests look up each one and use the result at
    // once, so a button renamed in the scene has to be renamed here too.
    static constexpr std::array buttons{"gifts",         "festiveGift", "piggy",         "newbiePack",
                                        "sale",          "valuePack",   "challenge",     "envelope",
                                        "holidaySignIn", "holidayPack", "childrensPack", "offerWall",
                                        "achievements",  "wheel",       "rating",        "moreGames"};

    /// Shows every button, as no player sees them, so that no state of the game can bring two together.
    void showEveryButton() {
        Object& side = find("sideButtons");
        for (const char* name : buttons)
            side.find(name)->show();
        // Two frames pass before a caller measures anything.
        step(2);
    }

    /// The town where it now rests: nothing of the side buttons or of the signposts lies over a restaurant's pin,
    /// name board or badge, and whatever can be pressed is within reach.
    static void expectEveryRestaurantClear() {
        // One snapshot serves the whole check, so all the boxes that are compared belong to the
        // same frame.
        const std::vector<test::Seen> all = test::seenObjects();
        std::vector<test::Seen> covers = test::drawnUnder(all, "sideButtons");
        for (const char* sign : {"eastward", "westward"})
            std::ranges::copy(test::drawnUnder(all, sign), std::back_inserter(covers));
        const float place = find("town").position().x;
        // Six restaurants, shop0 to shop5, with three parts each. Every piece drawn under a part
        // is held against every cover, and a failure names both paths and the town's position.
        for (int chapter = 0; chapter < 6; ++chapter)
            for (const char* part : {"payout", "figure/trimmings/board", "badge"})
                for (const test::Seen& own : test::drawnUnder(all, fmt::format("shop{}/{}", chapter, part)))
                    for (const test::Seen& cover : covers)
                        EXPECT_FALSE(test::overlap(own.box, cover.box))
                            << cover.path << " covers " << own.path << " with the town at " << place;
        const engine::Rect window{{0, 0}, engine::canvasSize};
        // A pressable object counts only while its centre is inside the canvas. A restaurant
        // scrolled past the edge is left out, as nobody could tap it there.
        for (const test::Seen& seen : all)
            if (seen.pressable && window.contains(seen.box.centre()) &&
                (seen.isUnder("town") || seen.isUnder("sideButtons"))) {
                EXPECT_TRUE(seen.point) << seen.path << " is out of reach with the town at " << place;
            }
    }
};

// Puts the newbie pack on offer until the given time from now. A negative span gives an offer that
// has already ended. The lobby has to be reloaded or resumed afterwards for its countdown to
// follow.
void offerNewbiePack(TimeSpan left) {
    GameBean::showXinshouLibaoState = PackState::onOffer;
    GameBean::xinshouLibaoTime = DateTime::now() + left;
}

TEST_F(SideButtons, EachIsCaptionedWithTheTitleOfWhatItOpens) {
    struct Case {
        const char* button;
        const char* panel;
    };
    // Titles and captions may differ in capitals, so both are lowered before they are compared.
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which the bytes of Chinese text would be where char is signed.
    const auto lowered = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return text;
    };
    boot();
    for (const char* language : {"chinese", "english"}) {
        chooseLanguage(language);
        for (const Case& each : {Case{"achievements", "achievementPanel"}, Case{"piggy", "piggyBank"}}) {
            // Read before the tap, while the map is still in front.
            const std::string caption = textOf(fmt::format("{}/caption", each.button));
            tap(each.button);
            EXPECT_EQ(lowered(textOf(fmt::format("{}/ribbon/title", each.panel))), lowered(caption)) << language;
            tap(fmt::format("{}/close", each.panel));
            wait(0.5);
        }
    }
}

TEST_F(SideButtons, ANewbiePackThatEndedWhileAwayIsClosedQuietly) {
    boot();
    offerNewbiePack(TimeSpan::fromMinutes(-1));
    // Drops what was played during the boot, so that the count below covers the reload alone.
    sounds().clear();
    reloadLobby();
    EXPECT_FALSE(isShown("offers/newbiePack"));
    // The end of the offer is also written to the preferences, not just kept in memory.
    EXPECT_EQ(Prefs::getInt("showXinshouLibaoState"), 1);
    EXPECT_EQ(std::ranges::count(sounds(), "ui_clickClose"), 0);
}

TEST_F(SideButtons, TheNewbieCountdownResumesAndEndsThePackOnce) {
    boot();
    // 29 hours and 180.5 seconds read as 29:03:00. Hours run on past 24 instead of turning into
    // days, and the spare half second keeps the frames spent on reloading from bringing the text
    // down to 29:02:59.
    offerNewbiePack(TimeSpan::fromHours(29) + TimeSpan::fromSeconds(180.5));
    reloadLobby();
    EXPECT_EQ(textOf("offers/newbiePack/time"), "29:03:00");

    LobbyControl::instance->object().hide();
    offerNewbiePack(TimeSpan::fromSeconds(2.5));
    // Resumed twice on purpose. If each call started a countdown of its own, the pack would end
    // twice and the closing sound below would be counted twice.
    LobbyControl::instance->resumeLobby();
    LobbyControl::instance->resumeLobby();
    EXPECT_EQ(textOf("offers/newbiePack/time"), "00:00:02");
    sounds().clear();
    // Outlasts the 2.5 seconds that the offer had left.
    wait(4);
    EXPECT_FALSE(isShown("offers/newbiePack"));
    EXPECT_EQ(GameBean::showXinshouLibaoState, PackState::over);
    EXPECT_EQ(std::ranges::count(sounds(), "ui_clickClose"), 1);
}

TEST_F(SideButtons, TheSaleOpensByItselfOnceAndClosesWhenItEnds) {
    boot();
    GameBean::showTehuiLibaoState = true;
    GameBean::tehuiLibaoTime = DateTime::now() + TimeSpan::fromSeconds(3);
    // Marks one item as bought, so that the reset at the end of the sale can be seen.
    GameBean::isBuytehuiItem[2] = true;
    reloadLobby();

    LobbyControl::showTehuiLibao();
    EXPECT_TRUE(isShown("market/sale"));
    back();
    // The second call has to leave the panel shut, as the sale opens by itself just once. The
    // click further down, standing for the player, is not held to that.
    LobbyControl::showTehuiLibao();
    EXPECT_FALSE(isShown("market/sale"));

    click("LobbyControl.onClick_showXianshitehui");
    wait(5);
    EXPECT_FALSE(isShown("sale"));
    EXPECT_FALSE(GameBean::showTehuiLibaoState);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::getInt("isBuytehuiItem2", -1), 0);
}

TEST_F(SideButtons, TheHolidayPackShowsInItsDaysWhileATierIsLeft) {
    struct Case {
        int minutesToBegin;
        int minutesToEnd;
        int tiersTaken;
        bool shown;
    };
    boot();
    // In turn: a pack that begins in a minute, one that ended just now, one with all three tiers
    // taken, and one that is running with a tier left. Only the last is shown, and it has to come
    // last because the countdown below reads its text.
    for (const Case& each : {Case{1, 105, 0, false}, {-9, 0, 0, false}, {0, 105, 3, false}, {0, 105, 2, true}}) {
        ActivityMananger::activityLibaoBeginTime = TimeSpan::fromMinutes(each.minutesToBegin);
        ActivityMananger::activityLibaoEndTime = TimeSpan::fromMinutes(each.minutesToEnd);
        GameBean::isBuySDJLibao = each.tiersTaken;
        InterfaceHub::updateUI();
        EXPECT_EQ(isShown("holiday/holidayPack"), each.shown);
    }
    ActivityMananger::updateActivityTime.raise();
    // The 105 minutes to the end read as one hour and 45 minutes. The text is brought up to date
    // by the event raised above.
    EXPECT_EQ(textOf("holiday/holidayPack/time"), "01:45");
}

TEST_F(SideButtons, ThePiggyShakesWhenFullAndGoesAfterTheLastJar) {
    boot();
    // Refreshes the piggy first, since the animation is started and stopped by that update, then
    // tells whether it is playing.
    const auto shakes = [] {
        LobbyControl::instance->updatePiggyUI();
        return find("piggy/pig").require<Animator>().isPlaying();
    };
    // Taken from the data table, so the test still holds when the jar's size is changed there.
    const int ceiling = GameData::mPiggyBankDic.at(1).ceiling;
    GameBean::hadPiggyGems = ceiling - 1;
    EXPECT_FALSE(shakes());
    EXPECT_EQ(textOf("piggy/saved"), fmt::format("{}/{}", ceiling - 1, ceiling));
    GameBean::hadPiggyGems = ceiling;
    EXPECT_TRUE(shakes());
    // The jar is still full here. Having been bought is what stops the shaking.
    GameBean::isBuyPiggy[0] = 1;
    EXPECT_FALSE(shakes());

    GameBean::isFinishPiggy = true;
    GameBean::indexPiggy = static_cast<int>(GameData::mPiggyBankDic.size());
    reloadLobby();
    EXPECT_FALSE(isShown("offers/piggy"));
}

TEST_F(SideButtons, AllAtOnceTheyKeepClearOfEachOtherAndOfTheNameBoards) {
    enterLobby();
    showEveryButton();
    Object& side = find("sideButtons");

    const Object& board = find("shop1/board");
    // The world height of the name board's upper edge. The lower edge of each button has to lie
    // above it.
    const float boardTop = board.worldTransform()(Vec2{0, board.size().y / 2}).y;
    for (const char* name : buttons) {
        const Object& button = *side.find(name);
        EXPECT_GT(button.worldTransform()(Vec2{0, -button.size().y / 2}).y, boardTop) << name;
        for (const char* otherName : buttons) {
            const Object& other = *side.find(otherName);
            // The other button's position in this button's own coordinates, so that scale and
            // rotation are accounted for. Just this button's size is used, but each pair comes up
            // both ways round, so both sizes get their turn. Boxes may run into each other by one
            // unit.
            const Vec2 apart = button.worldTransform().inverse()(other.worldPosition());
            const bool overlap = std::abs(apart.x) + 1 < button.size().x && std::abs(apart.y) + 1 < button.size().y;
            // A button has to overlap itself and no other. The pair with itself also catches a
            // button without a size, which would otherwise pass as clear of everything.
            EXPECT_EQ(overlap, &other == &button) << name << " and " << otherName;
        }
    }
}

TEST_F(SideButtons, WhereverTheTownComesToRestNoRestaurantLiesUnderThemOrUnderASignpost) {
    set("isUnlockAllShop", "true");
    for (const bool english : {false, true}) {
        // Each language gets a run of its own, so the second one starts again at the west end.
        earlierRun([&] {
            enterLobby();
            // Half of the restaurants have their payout waiting, which shows the larger pin that bobs higher.
            for (int chapter = 1; chapter < 6; chapter += 2) {
                ShopBean& shop = GameBean::getShopBean(chapter);
                shop.setLevelAll3Star();
                shop.earningsTime = DateTime::now() - TimeSpan::fromMinutes(1);
            }
            LobbyControl::updateHUD();
            if (english) {
                chooseLanguage("english");
            }
            showEveryButton();

            // From the west end, a short drag at a time, to the east end.
            for (float before = 1;;) {
                expectEveryRestaurantClear();
                const float place = find("town").position().x;
                // A drag that leaves the town exactly where it was means that the map can go no
                // further.
                if (place == before)
                    break;
                before = place;
                // Held still before the release, so that the map stops where the finger does.
                press(Vec2{300, -60});
                move(Vec2{180, -60});
                move(Vec2{60, -60});
                wait(0.3);
                release();
                wait(1);
            }
            // Proves that the loop ended at the east end, where the town's right edge meets that
            // of the canvas, and not because a drag was lost on the way.
            EXPECT_NEAR(find("town").position().x, engine::canvasSize.x - find("town").size().x, 1);
        });
    }
}

TEST_F(SideButtons, EveryCaptionHasTheSizeOfItsNeighboursInBothLanguages) {
    enterLobby();
    for (const char* language : {"chinese", "english"}) {
        chooseLanguage(language);
        showEveryButton();
        const float size = find("gifts/caption").require<Label>().fontSize();
        for (const char* name : buttons) {
            const Label& caption = find(fmt::format("{}/caption", name)).require<Label>();
            EXPECT_EQ(caption.fontSize(), size) << name;
            // A label that shrinks its text to fit keeps its nominal size, so the size it really
            // draws with is compared as well.
            EXPECT_EQ(caption.fittedFontSize(), size) << language << " " << name << " is squeezed";
        }
    }
}

TEST_F(SideButtons, TheIconAdvertReturnsOnlyWhenNothingCoversTheMap) {
    useHost();
    set("isGoogleVersion", "true");
    enterLobby();
    FrameworkInit::isAdMode = true;
    // The host has an icon ready, so the open panel is the one thing left to hold it back.
    game().host().setAnswer("HasIcon", true);
    // Entering the lobby may already have asked for the icon, so calls are counted from here.
    const std::size_t before = calls("ShowIcon").size();

    open("LobbyControl.showAchievement");
    LobbyControl::instance->showAdIcon();
    EXPECT_EQ(calls("ShowIcon").size(), before);
    back();
    // An assertion, because the next line reads the last call and there has to be one.
    ASSERT_EQ(calls("ShowIcon").size(), before + 1);
    EXPECT_EQ(calls("ShowIcon").back(), R"(["ShowIcon",120,120,1204,10])");
}

} // namespace
} // namespace game
