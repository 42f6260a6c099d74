/*
 * Plays a purchase or a claim up to the press of its button, kills the process in the frame in
 * which its first effect shows, and boots again from the same save folder to see that all its
 * effects are there. A test hands a list of deals to expectWholeDeals, which gives each one its
 * own copy of the save; strikeAndDie plays it in a child process, and the parent then checks the
 * restart. The sides of a deal are predicates over the game's static state, so the same ones pick
 * the moment of the kill and judge the result. Everything must therefore reach the disk in one
 * save.
 */
#include "challenge/challenge_test.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/lobby/popups/tips_manager.h"
#include "game/lobby/restaurant_test.h"
#include "game/offers/holiday/activity_sign_manager.h"
#include "game/offers/sprint/activity_chongci_manager.h"
#include "platform/read_file.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace game {
namespace {

// The purse each deal starts with. The predicates below compare strictly against it, so an
// unchanged balance counts neither as paid nor as gained: with a price of 500, 99'500 is paid and
// 100'000 is not.
constexpr int ownGolds = 100'000;
constexpr int ownGems = 1000;

bool paidGold() {
    return GameBean::playerGolds < ownGolds;
}
bool paidGems() {
    return GameBean::playerGems < ownGems;
}
// No preset sets the spending, so this relies on a save in which nothing has been bought with
// money; otherwise strikeAndDie throws before the deal is struck.
bool paidMoney() {
    return GameBean::totalPrice > 0;
}
bool gotGold() {
    return GameBean::playerGolds > ownGolds;
}
bool gotGems() {
    return GameBean::playerGems > ownGems;
}
// Looks at the first booster slot alone, which starts at zero as well.
bool gotBooster() {
    return GameBean::playerProp[0] > 0;
}

/// A purchase or a claim.
struct Deal {
    // Labels the failure trace and also names the deal's save folder, so it must be unique within
    // its list and usable as a folder name.
    const char* name;
    /// Boots and plays until the pointer is down on the deal's button.
    std::function<void()> approach;
    /// What the player gives or uses up, and what the player gets.
    std::vector<std::function<bool()>> sides;
};

/// Kills the game in the first frame in which any side of a deal shows, and looks for all of them after a restart.
template <class Screen>
class Killed : public Screen {
protected:
    // The two presets are made once, before any copy, and hold for the whole list. What an
    // approach changes in memory stays in its child process, so it can't leak into the next deal;
    // the save folder is the one thing the child hands back.
    void expectWholeDeals(const std::vector<Deal>& deals) {
        this->preset("playerGolds", ownGolds);
        this->preset("playerGems", ownGems);
        // A copy of the path, because the loop redirects options.saveDir for each deal and still
        // needs the first folder as its source.
        const std::filesystem::path firstSave = this->options.saveDir;
        const test::TempFolder saves;
        for (const Deal& deal : deals) {
            SCOPED_TRACE(deal.name);
            this->options.saveDir = saves.path() / deal.name;
            // With the default options this copies the files that lie directly in the folder and
            // does not descend into subfolders.
            std::filesystem::copy(firstSave, this->options.saveDir);
            // The statement runs in a child process and must end by SIGKILL. An exception or a
            // normal return in strikeAndDie fails here, and ASSERT leaves the function, so the
            // remaining deals are skipped.
            ASSERT_EXIT(strikeAndDie(deal), testing::KilledBySignal(SIGKILL), "");
            // options.saveDir still names the deal's folder, so this boot reads what the killed
            // child left there.
            this->earlierRun([&] {
                this->boot();
                // EXPECT keeps going after a failure, so the output names each side that was lost,
                // counted from 0 in the order of the list.
                for (std::size_t side = 0; side < deal.sides.size(); ++side)
                    EXPECT_TRUE(deal.sides[side]()) << "side " << side;
            });
        }
    }

    // A press without a release does not strike the deal yet. strikeAndDie releases the pointer,
    // so that the frames are counted from the very moment of the click.
    void hold(std::string_view path) { this->press(this->pointOn(this->find(path))); }
    void holdButton(const std::string& binding) { this->press(this->pointOn(this->withHandler(binding))); }

private:
    // Runs in the child only. The order matters: approach, make sure that nothing has happened
    // yet, release, then step one frame at a time until a side shows, and die once that frame is
    // on the disk.
    void strikeAndDie(const Deal& deal) {
        // One side is enough to stop. If gold is taken in one frame and the goods come in a later
        // one, the kill falls between the two and the restart misses the goods.
        const auto hasBegun = [&] { return std::ranges::any_of(deal.sides, [](const auto& side) { return side(); }); };
        deal.approach();
        // A side that holds beforehand would end the loop at once and kill the game with the deal
        // not begun. The exception makes the child end without SIGKILL, which ASSERT_EXIT reports.
        if (hasBegun())
            throw std::logic_error("a side of the deal shows before it is struck");

        // The number asks for no flush: it reaches the disk only with what the game saves in that frame.
        int frame = 0;
        // Written before the release, so a deal that takes effect within release() itself is
        // waited for as frame 0.
        Prefs::setInt("frame", frame);
        this->release();
        while (!hasBegun() && frame < mostFrames) {
            // The number goes up before the step, so a save made during that step carries it.
            // Setting it afterwards would put the previous frame's number into the file.
            Prefs::setInt("frame", ++frame);
            this->step();
        }
        // The comma closes the number: a wait for frame 1 must not be satisfied by frame 12. It
        // also means that another key has to follow this one in the file.
        waitForDisk(fmt::format("\"frame\": {},", frame));
        // SIGKILL can't be caught, so no destructor, exit handler or closing save gets a chance to
        // complete the deal.
        std::raise(SIGKILL);
    }

    // Polls the save file until it holds the text, and throws after 20 seconds of real time. The
    // steady clock doesn't follow the date that a test gives to the game.
    void waitForDisk(const std::string& text) {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + 20s;
        // A file that can't be read at this moment counts as empty and is tried again.
        while (platform::readFile(this->options.saveDir / "prefs.json").value_or("").find(text) == std::string::npos) {
            if (steady_clock::now() > deadline)
                throw std::runtime_error("the frame of the deal was not saved");
            std::this_thread::sleep_for(2ms);
        }
    }

    // Ends the loop for a deal in which no side ever shows; strikeAndDie then waits for frame 600
    // in the file.
    static constexpr int mostFrames = 600;
};

// The helpers that begin with hold end with the pointer down on the button, as a deal's approach
// requires. They boot the game themselves, so presets have to come before them.
class KilledInTheLobby : public Killed<test::RestaurantTest> {
protected:
    void holdInMarket(MarketPage page, std::string_view button) {
        enterLobby();
        // The handler takes the page as a number, so the values of MarketPage have to match its
        // argument.
        open(fmt::format("ResourceUiControl.onClick_showMarket({})", static_cast<int>(page)));
        hold(button);
    }

    /// With every timed pack on offer.
    void holdInPanel(const std::string& opener, std::string_view button) {
        enterLobby();
        // Set once the lobby is running, and then followed by a reload, so that the lobby is built
        // again with the packs on offer.
        GameBean::showXinshouLibaoState = GameBean::showChaozhiLibaoState = PackState::onOffer;
        GameBean::showTehuiLibaoState = GameBean::isFirstShow = true;
        GameBean::xinshouLibaoTime = GameBean::chaozhiLibaoTime = GameBean::tehuiLibaoTime =
            DateTime::now() + TimeSpan::fromHours(1);
        // The offers are saved before the deal, so the state they start from is already in the
        // file when the game is killed.
        GameBean::saveAll();
        reloadLobby();
        open(opener);
        hold(button);
    }

    void holdInRestaurant(const std::string& opener, std::string_view button) {
        bootHavingWon(15);
        enterTruck();
        open(opener);
        hold(button);
    }

    // Index 0 is the free jar and 1 the bought one. The 500 gems give the jar something to pay
    // out, and let a deal recognise the emptied jar by a zero.
    void holdJar(int index) {
        preset("isFirstPiggy", 1);
        preset("indexPiggy", index);
        preset("hadPiggyGems", 500);
        holdInPanel("LobbyControl.onClick_showPiggy", "jarView/empty");
    }

    // Goes through the level's panel to its first booster and holds the button that binding names,
    // for buying or for a video.
    void holdBoosterButton(const std::string& binding) {
        preset("playerLv", 20);
        bootHavingWon(3);
        enterTruck();
        for (const char* button : {"level3", "levelPanel/prop_0"}) {
            tap(button);
            wait(0.4);
        }
        holdButton(binding);
    }

    static bool isUpgrading(const std::string& item) {
        return truck().getUpgradeState(item).state == UpgradeDecorateState::State::running;
    }
};

// clang-format off
TEST_F(KilledInTheLobby, AnOfferIsKeptWhole) {
    setHostTime(today);
    const std::string sale = "LobbyControl.onClick_showXianshitehui";
    expectWholeDeals({
        {"gold", [&] { holdInMarket(MarketPage::gold, "gold-1/b_buy"); }, {paidGems, gotGold}},
        {"gems", [&] { holdInMarket(MarketPage::gems, "gems-1/b_buy"); }, {paidMoney, gotGems}},
        {"gift", [&] { holdInPanel("LobbyControl.onClick_showMarketingGift", "gift-3/b_buy"); },
         {paidMoney, gotGold, gotGems, gotBooster}},
        {"sale gold", [&] { holdInPanel(sale, "slot0/b_buy"); },
         {paidGems, gotGold, [] { return GameBean::isBuytehuiItem[0]; }}},
        {"sale gems", [&] { holdInPanel(sale, "slot2/b_buy"); },
         {paidMoney, gotGems, [] { return GameBean::isBuytehuiItem[2]; }}},
        {"newbie pack", [&] { holdInPanel("LobbyControl.onClick_showXinshoulibao", "newbiePack/b_buy"); },
         {paidMoney, gotGold, gotBooster, [] { return GameBean::showXinshouLibaoState == PackState::over; }}},
        {"super-value pack", [&] { holdInPanel("LobbyControl.onClick_showChaozhiLibao", "superValuePack/b_buy"); },
         {paidMoney, gotGems, [] { return GameBean::showChaozhiLibaoState == PackState::over; }}},
        {"holiday gift", [&] { holdInPanel("LobbyControl.showWsjLibao", "festive-2/b_buy"); },
         {paidMoney, gotGold, [] { return GameBean::isBuyWSJLibao; }}},
        {"seven-day pack", [&] { holdInMarket(MarketPage::gems, "sevenDaysTile/b_buy"); },
         {paidMoney, [] { return GameBean::isBuy7Day; }}},
        {"seven-day claim", [&] {
             // The purchase is completed first, and only the claim is struck. paidMoney is thus no
             // side of this deal: it would show before the strike and strikeAndDie would throw.
             holdInMarket(MarketPage::gems, "sevenDaysTile/b_buy");
             release();
             open("Market7PackageItem.onBilling");
             hold("sevenDays/claim");
         }, {gotGems, [] { return GameBean::gemsDays[0]; }}},
        {"free jar", [&] { holdJar(0); }, {gotGems, [] { return GameBean::indexPiggy == 1; }}},
        {"bought jar", [&] { holdJar(1); }, {paidMoney, gotGems, [] { return GameBean::hadPiggyGems == 0; }}},
        {"free gems", [&] {
             // The tile's click opens a dialog, and the button held there starts the video. The
             // gem, the count of videos and the cool-down must all survive together.
             holdInMarket(MarketPage::gems, "freeGems/b_buy");
             release();
             wait(0.4);
             holdButton("TipsManager.playVideo");
         }, {gotGems, [] { return GameBean::adOpenValues == 1; }, [] { return GameBean::adCdTime > DateTime::now(); }}},
    });
}

TEST_F(KilledInTheLobby, AGiftIsPaidAndUsedUp) {
    setHostTime(today);
    set("isGoogleVersion", "true");
    // Presets the day as not yet signed, so the sign-in is there as soon as the lobby is entered
    // and needs no opener.
    const auto signIn = [&](const std::string& binding) {
        preset("isSignToDay", 0);
        enterLobby();
        holdButton(binding);
    };
    // Flag and day are joined into one side, which shows only when both have changed.
    const auto hasSigned = [] { return GameBean::isSignToDay && GameBean::signDay == 1; };
    expectWholeDeals({
        {"sign-in", [&] { signIn("SignInMananger.getRewards(false)"); }, {gotGold, hasSigned}},
        {"doubled sign-in", [&] { signIn("SignInMananger.getDoubleGold"); }, {gotGold, hasSigned}},
        {"achievement", [&] { holdInPanel("LobbyControl.showAchievement", "goal_task_0/claim"); },
         {gotGold, [] { return TaskShop::taskAchievementBeanList.at("task_0").state == TaskState::claimed; }}},
        {"rating", [&] { enterLobby(); holdButton("LobbyControl.show5Star"); },
         {gotGems, [] { return GameBean::isRateGame; }}},
        {"share", [&] {
             // No button is held here. The focus goes away for seven seconds and comes back, and
             // the reward shows in the frames that strikeAndDie steps afterwards.
             enterLobby();
             SdkContorl::instance->startRoutine(SdkContorl::ShowShare());
             setFocus(false);
             wait(7);
             game().engine().setFocus(true);
         }, {gotGems, [] { return GameBean::isShare; }}},
        {"level-up", [&] {
             // Closing the panel is what pays, so the close button is the one held.
             preset("playerLv", 1);
             enterLobby();
             TipsManager::instance->showLevelUp();
             wait(2);
             holdButton("TipsManager.closeLevelUp");
         }, {gotGold, gotGems}},
    });
}

TEST_F(KilledInTheLobby, WhatIsBoughtOrEarnedInARestaurantIsKept) {
    setHostTime(today);
    const std::string decorations = "ShopInforControl.showUpgrade(false)";
    expectWholeDeals({
        {"restaurant", [&] {
             // Opening a restaurant costs both gold and gems, hence two payments besides the
             // opened shop.
             preset("playerLv", 20);
             enterLobby();
             open("LobbyControl.onClick_ShowShopInfor(1)");
             holdButton("LobbyControl.buyShop");
         }, {paidGold, paidGems, [] { return GameBean::getShopBean(1).isOpen(); }}},
        {"kitchen item", [&] { holdInRestaurant("ShopInforControl.showUpgrade(true)", "item_0_1/upgrade"); },
         {paidGold, [] { return truck().getItemLevel("0_1") == 1; }, [] { return GameBean::playerExp > 0; }}},
        {"decoration", [&] { holdInRestaurant(decorations, "item_0_16/upgrade"); },
         {paidGold, [] { return isUpgrading("0_16"); }}},
        {"speed-up", [&] {
             // The upgrade is started and left running before the speed-up is struck. Its gold is
             // already gone by then, so only the gems and the finished level are sides.
             holdInRestaurant(decorations, "item_0_16/upgrade");
             release();
             hold("item_0_16/speedUp");
         }, {paidGems, [] { return truck().getItemLevel("0_16") == 1; }}},
        {"waiter", [&] { holdInRestaurant("ShopInforControl.showWaiter", "hire"); },
         {paidGems, [] { return truck().haveWaiterNum == 1; }}},
        {"payout", [&] {
             // The earnings are made due an hour ago and saved before the restaurant is entered,
             // where the summary then offers them.
             bootHavingWon(20);
             truck().earningsTime = DateTime::now() - TimeSpan::fromHours(1);
             GameBean::saveGameData();
             enterTruck();
             hold("summary/collect");
         }, {gotGold, [] { return !truck().isToEarningsTime(); }}},
        {"task", [&] {
             // The task is fulfilled by a direct call after entering, so that its claim button can
             // be pressed without playing for it.
             bootHavingWon(2);
             enterTruck();
             TaskShop::updateChapterTask("0_16");
             open("ShopInforControl.showTask");
             hold("goal_0_16/claim");
         }, {gotGold, [] { return TaskShop::taskShopMissionBeanList.at("0_16").state == TaskState::claimed; }}},
        {"star box", [&] {
             // The box is shown by hand instead of being earned in play.
             bootHavingWon(10);
             enterTruck();
             ShopInforControl::instance->object().find("starBox")->show();
             holdButton("ShopInforControl.OnClick_box");
         }, {gotGold, [] { return truck().boxState[0] == 1; }}},
        {"booster", [&] { holdBoosterButton("PropManager.onClick_buyProp"); }, {paidGold, gotBooster}},
        {"booster video", [&] { holdBoosterButton("PropManager.click_playVideo"); },
         {gotBooster, [] { return GameBean::watchVideoGetPropNum == 1; }}},
    });
}

TEST_F(KilledInTheLobby, ThePaidWheelChargesAtTheStartAndTheFreeOneKeepsItsPrizeAndCoolDown) {
    setHostTime(today);
    // The paid spin has a single side, gold gone and no gem yet. As the odds make the gem certain,
    // its absence after the restart shows that the kill fell between charge and prize. The video
    // spin compares ticks as text, which orders them rightly while both have the same number of
    // digits.
    const auto holdOnWheel = [&](const std::string& binding) {
        enterLobby();
        GameData::awheelOddsList.fill({{0, 1000}}); // always the gem
        open("LobbyControl.showAwheel");
        holdButton(binding);
    };
    expectWholeDeals({
        {"paid spin", [&] { holdOnWheel("AwheelControl.spin"); }, {[] { return paidGold() && !gotGems(); }}},
        {"video spin", [&] { holdOnWheel("AwheelControl.click_playVideo"); },
         {gotGems, [] { return Prefs::getString("awheelTimeCountDown") > std::to_string(DateTime::now().ticks); }}},
    });
}

TEST_F(KilledInTheLobby, TheChildrensPackIsKeptWhole) {
    setHostTime("2019-06-01T12:00:00");
    expectWholeDeals({{"pack", [&] { holdInPanel("LobbyControl.showChildrenDay", "childrensDay/b_buy"); },
                       {paidMoney, gotGems, gotBooster, [] { return Prefs::getInt("CHILDRENDAY_BUYSTATY") == 1; }}}});
}

TEST_F(KilledInTheLobby, ASprintBoxIsPaidAndUsedUp) {
    setHostTime("1020-06-03T12:00:00");
    expectWholeDeals({{"box", [&] {
        enterLobby();
        // Sixty guests are counted in one call, so that the box can be taken without playing. What
        // box1 gives is recorded under chongciAwarde2State.
        ActivityChongciManager::updateChongciProgress(SprintGoal::payingGuests, 60);
        ActivityChongciManager::instance->showChongci();
        wait(0.4);
        hold("race/box1");
    }, {gotGold, [] { return Prefs::getInt("chongciAwarde2State") == 1; }}}});
}

using KilledOnAHoliday = Killed<test::ChallengeTest>;

// The same kill and restart for the holiday's deals. The retry joins price and progress in one
// side: after the restart the gem must be gone and the level still be 2.
TEST_F(KilledOnAHoliday, ItsPacksRewardsAndRetriesAreKeptWhole) {
    setDay(0);
    expectWholeDeals({
        {"holiday pack", [&] {
             boot();
             MarketControl::instance->showSDJLibao();
             wait(0.4);
             hold("canvas/holidayPack/b_buy");
         }, {paidMoney, gotGems, gotBooster, [] { return GameBean::isBuySDJLibao == 1; }}},
        {"holiday sign-in", [&] { boot(); open("LobbyControl.showSdjSign"); hold("p_sign_sdj/claim"); },
         {gotGems, [] { return Prefs::getInt("signDay_dwj") == 1; }}},
        {"day's reward", [&] {
             // The first entry starts as 1, and the claim turns it into 2, which the side reads as
             // a text that begins with "[2".
             preset("awardeState_dwj", "[1,0,0,0,0,0]");
             openPanel(0, 5);
             holdButton("ActivityMananger.getAwarde");
         }, {gotGems, gotBooster, [] { return Prefs::getString("awardeState_dwj").starts_with("[2"); }}},
        {"retry", [&] { enterLevel(0, 2); lose(); holdButton("GameHUD.retry_activity"); },
         {[] { return paidGems() && Event::progress_level == 2; }}},
        {"gem for a video", [&] {
             openLevel();
             serveEverybody();
             wait(5);
             hold("end/freeGems");
         }, {gotGems, [] { return GameBean::watchVideoWinNum == 1; }}},
    });
}
// clang-format on

} // namespace
} // namespace game
