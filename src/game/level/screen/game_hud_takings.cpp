// What the level has earned, the stars that this is worth, and the customers to come.

#include "game/level/screen/game_hud.h"

#include "game/foundation/audio/music_control.h"
#include "game/level/context/game_manager.h"
#include "game/level/counter/gold_control.h"

#include <algorithm>

namespace game {
namespace {

constexpr int percent = 100;
/// The share of the target that each star needs, in percent.
constexpr std::array starPercents{70, 85, 100};

constexpr float starBarSeconds = 0.3F;
/// A star appears when the bar has nearly reached it.
constexpr float starDelay = 0.2F;
constexpr float guestCountDelay = 1;
constexpr float guestBarSeconds = 1;

// Multiplies both sides instead of dividing, so no fraction is lost. With a target of 200 the
// stars need 140, 170 and 200: takings of 170 give 17000 against 17000 for the second star, hence
// two stars.
int starsFor(int takings, int target) {
    return static_cast<int>(
        std::ranges::count_if(starPercents, [=](int needed) { return takings * percent >= target * needed; }));
}

// Ends the bar's running tween first, so that two do not pull at the same fill. The whole must not
// be 0, as it divides.
void glide(Image& bar, int part, int whole, float time) {
    Tween::killAll(bar.object());
    Tween::fill(bar, static_cast<float>(part) / static_cast<float>(whole), time);
}

} // namespace

void GameHUD::setEarnGolds(int num, int tip, int experience) {
    // A loss is taken from the tips first and only the rest from the earnings. With 5 in tips and
    // 20 earned, a num of -8 takes all 5 tips and leaves 17; the earnings stop at 0.
    const int fromTips = num < 0 ? std::clamp(tipGolds, 0, -num) : 0;
    tipGolds += tip - fromTips;
    earnGolds = std::max(earnGolds + num + fromTips, 0);
    exp += experience;
    bar_.t_golds->setNumber(takings());
    setStar(takings());
}

void GameHUD::setStar(int value) {
    const int target = GameManager::instance->data_targetGolds;
    glide(*bar_.i_progress, value, target, starBarSeconds);

    const int before = std::exchange(starEndNum, starsFor(value, target));
    // Only a rise in stars bursts, and only the highest new star does: going from 0 to 2 plays the
    // second effect alone. Hiding before showing restarts an effect that is still active.
    if (starEndNum > before) {
        Object& burst = *bar_.eff_stars.at(static_cast<std::size_t>(starEndNum - 1));
        burst.hide();
        burst.show();
        MusicControl::playSound(SoundName::lev_star);
    }
    // Measures the way to the first star: with a target of 200 that star needs 140, so takings of
    // 70 give 50. Once a star is reached the last value is kept.
    if (value > 0 && starEndNum == 0)
        failPercent = value * percent * percent / (target * starPercents.front());
    // showStars reads starEndNum when it runs, so it shows the newest count even if the takings
    // changed during the delay.
    Tween::after(*this, starDelay, [this] { showStars(); });
}

void GameHUD::showStars() {
    for (std::size_t star = 0; star < bar_.i_stars.size(); ++star)
        bar_.i_stars.at(star)->setActive(std::cmp_less(star, starEndNum));
}

void GameHUD::addCoinBag(GoldControl& bag) {
    goldsList.emplace_back(bag);
}

// Leaves out bags that are gone and those already marked for removal, while goldsList itself keeps
// their entries.
std::vector<GoldControl*> GameHUD::coinBags() const {
    std::vector<GoldControl*> lying;
    for (GoldControl* bag : goldsList)
        if (bag && !bag->object().doomed())
            lying.push_back(bag);
    return lying;
}

// Walks the separate list made by coinBags, so a change to goldsList during getGolds cannot upset
// the loop.
void GameHUD::collectCoinBags() const {
    for (GoldControl* bag : coinBags())
        bag->getGolds();
}

// With 10 customers in all and an index of 3, the number becomes 7 and the bar glides to 0.7. The
// overload with a time changes the number alone.
Routine GameHUD::setLastPeople(int index) {
    co_await seconds(guestCountDelay);
    const int all = GameManager::instance->data_guestMaxNum;
    bar_.t_lastPeopleNum->setNumber(all - index);
    glide(*bar_.i_guestProgress, all - index, all, guestBarSeconds);
}

Routine GameHUD::setLastPeople(int index, float time) {
    co_await seconds(time);
    bar_.t_lastPeopleNum->setNumber(GameManager::instance->data_guestMaxNum - index);
}

} // namespace game
