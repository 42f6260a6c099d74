/*
 * Plays the game through its own buttons, one gesture or one whole level per turn. playRestaurant
 * repeats takeTurn, which reads the current screen afresh each time: pop-ups and lessons go first,
 * then the level, the restaurant's panel or the map. No route is kept between turns, so a purchase
 * or a trip to the map takes several turns that each choose their goal again. attempts_ outlives a
 * restaurant and limits how often a level is replayed, while chapter_ says which restaurant the
 * helpers mean.
 */
#include "player/campaign_player.h"

#include "game/foundation/data/game_data.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/tasks/task_shop.h"
#include "game/level/context/game_manager.h"
#include "game/level/screen/game_hud.h"
#include "game/lobby/map/lobby_control.h"
#include "game/lobby/restaurant/shop_infor_control.h"
#include "player/budget.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>

namespace player {
namespace {

using namespace game;

/// Longer than any level lasts with its lesson, and than any errand between two levels.
constexpr double patienceSeconds = 900;
/// It goes to the map for its achievements when this many are waiting.
constexpr int achievementsWorthATrip = 4;

auto achievementsWaiting() {
    return std::ranges::count_if(TaskShop::taskAchievementBeanList,
                                 [](const auto& entry) { return entry.second.state == TaskState::claimable; });
}

/// The button with this handler, unless it is grey.
Object* usableButton(std::string_view binding) {
    Object* found = button(binding);
    return found && found->interactable() ? found : nullptr;
}

} // namespace

void CampaignPlayer::playRestaurant(int chapter) {
    chapter_ = chapter;
    double lastResultAt = hand_.secondsSpent();
    for (std::size_t results = attempts_.size(); takeTurn();) {
        // Restarts the patience clock when the turn just taken has recorded a result: with 2
        // attempts before and 3 after, exchange yields 2, and 2 < 3.
        if (std::exchange(results, attempts_.size()) < attempts_.size())
            lastResultAt = hand_.secondsSpent();
        // hand_ counts the frames of its own gestures and rests. cook_ is built without it, so the
        // time of a level that cook_ plays does not use up this patience.
        if (hand_.secondsSpent() - lastResultAt > patienceSeconds)
            throw std::runtime_error(fmt::format("stuck after {} levels of restaurant {}, in {}",
                                                 restaurant().getOpenProgress(), chapter + 1,
                                                 fmt::join(Scenes::names(), ", ")));
    }
}

// False can come only from the restaurant's panel. Elsewhere a turn that merely waited still
// answers true, and the limit in playRestaurant ends a standstill.
bool CampaignPlayer::takeTurn() {
    if (navigator_.answerPopUp() || newcomer_.takeTurn())
        return true;
    if (GameHUD::instance)
        takeTurnInLevel();
    else if (ShopInforControl::instance)
        return takeTurnInRestaurant();
    else if (LobbyControl::instance)
        takeTurnInLobby();
    else
        navigator_.headFor({shownObject("btn_GameStart")});
    return true;
}

void CampaignPlayer::takeTurnInLevel() {
    if (GameHUD::instance->isResultShown()) {
        navigator_.headFor({button("GameHUD.contineGame"), button("GameHUD.goToUpgrade")});
        return;
    }
    cook_.play(patienceSeconds);
    // Playing runs frames of the game, so the screen is looked up again before its result is read.
    if (!GameHUD::instance || !GameHUD::instance->isResultShown())
        throw std::runtime_error(
            fmt::format("level {} of restaurant {} does not end", GameBean::select_level + 1, chapter_ + 1));
    // Recorded while the result is still up, as a later turn leaves the level. The chapter is the
    // game's own selection, so a level of another restaurant does not count against this one.
    attempts_.push_back({.chapter = GameBean::select_chapter,
                         .level = GameBean::select_level,
                         .stars = GameHUD::instance->stars(),
                         .takings = GameHUD::instance->takings(),
                         .target = GameManager::instance->data_targetGolds,
                         .customersLost = GameManager::instance->unservedGuests()});
}

void CampaignPlayer::takeTurnInLobby() {
    // In each route the goal stands before the button that opens its panel, because headFor takes
    // the first one that is shown.
    if (achievementsWaiting() > 0)
        navigator_.headFor({button("GoalRow.getAwards"), button("LobbyControl.showAchievement")});
    else if (Object* payout = button("ShopEarningsControl.getEarnings"))
        navigator_.headFor({payout});
    else
        navigator_.headFor(
            {button("LobbyControl.buyShop"), button(fmt::format("LobbyControl.onClick_ShowShopInfor({})", chapter_))});
}

bool CampaignPlayer::takeTurnInRestaurant() {
    const std::optional<int> level = levelToPlay();
    // While this tab is grey or absent, neither tasks nor upgrades are tried.
    Object* tasksTab = usableButton("ShopInforControl.showTask");
    const ShopUpgradeData* upgrade = tasksTab ? sensibleUpgrade(restaurant()) : nullptr;
    // With a level still to play, 3 waiting achievements stay where they are and 4 are worth the
    // trip; with none left, a single one is. The panel of another restaurant is closed as well.
    if (GameBean::select_chapter != chapter_ || achievementsWaiting() >= (level ? achievementsWorthATrip : 1))
        navigator_.headFor({button("ShopInforControl.close")});
    else if (tasksTab && TaskShop::isMarkMissionButton(chapter_))
        navigator_.headFor({button("GoalRow.getAwards", ShopInforControl::instance->sv_task.get()), tasksTab});
    else if (upgrade)
        buy(*upgrade);
    else if (level)
        navigator_.headFor({GameBean::select_level == *level ? button("ShopInforControl.startGame") : nullptr,
                            shownObject(fmt::format("level{}", *level + 1))});
    else
        return false;
    return true;
}

void CampaignPlayer::buy(const ShopUpgradeData& item) {
    // The card is missing until its tab is open; the route then falls back to the tab, and before
    // that to the button that opens the upgrades.
    const Object* card = shownObject("item_" + item.key);
    const bool isKitchen = item.type != ItemKind::decoration;
    navigator_.headFor(
        {card ? button("ShopUpgradeControl.upgrade", card) : nullptr,
         button(isKitchen ? "ShopInforControl.clickKitchenTab(true)" : "ShopInforControl.clickShopTab(true)"),
         button(fmt::format("ShopInforControl.showUpgrade({})", isKitchen))});
}

/// The next level; after the last, one that lacks a star; and then whichever helps to pay for the next restaurant.
std::optional<int> CampaignPlayer::levelToPlay() const {
    const ShopBean& shop = restaurant();
    // Progress is the index of the next level counted from 0, so it equals the level count once
    // none is left to open.
    if (const int next = shop.getOpenProgress(); next < shop.getLevelCount()) {
        if (attemptsAt(next) >= mostAttempts)
            throw std::runtime_error(fmt::format("level {} of restaurant {} cannot be won", next + 1, chapter_ + 1));
        return next;
    }
    // Searches from the last level down and passes over those that have used up their attempts, so
    // replays come to an end.
    const auto lastLevel = [&](int belowStars) -> std::optional<int> {
        for (int level = shop.getLevelCount() - 1; level >= 0; --level)
            if (shop.level_stars.at(level) < belowStars && attemptsAt(level) < mostAttempts)
                return level;
        return std::nullopt;
    };
    if (const std::optional<int> imperfect = lastLevel(ShopBean::maxStars))
        return imperfect;
    const ShopBean* next = nextRestaurant();
    // One above the maximum lets levels with full stars through too. They are replayed only while
    // the restaurant that directly follows cannot be paid for; otherwise nothing is left to play
    // here.
    return next && next->id == chapter_ + 1 && !canBuy(*next) ? lastLevel(ShopBean::maxStars + 1) : std::nullopt;
}

int CampaignPlayer::attemptsAt(int level) const {
    return static_cast<int>(std::ranges::count_if(
        attempts_, [&](const Attempt& attempt) { return attempt.chapter == chapter_ && attempt.level == level; }));
}

ShopBean& CampaignPlayer::restaurant() const {
    return GameBean::getShopBean(chapter_);
}

} // namespace player
