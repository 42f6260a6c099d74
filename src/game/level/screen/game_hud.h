#pragma once

#include "game/level/screen/hud_views.h"
#include "game/prelude.h"

#include <vector>

namespace game {

class GoldControl;

/// What a player without a star is offered for watching a video.
enum class Relive { moreTime, moreGuests };

/// The level screen: it opens the level, runs its clock, keeps its takings, pauses it and ends it.
///
/// Each of these concerns has a source file of its own.
class GameHUD : public Component {
public:
    static inline Handle<GameHUD> instance;
    /// The level stops ("pause game") and goes on. Everything that moves or makes a noise follows these.
    static inline Event<> puaseGame;
    static inline Event<> resumeGame;

    /// Whether the level stands still; it does until its screen is there.
    static bool isPaused() { return !instance || instance->isPauseGame; }

    bool isPauseGame = false;
    /// The level is over or about to be.
    bool isEnd = false;
    bool isBurned = false;
    /// A customer has left angry.
    bool isLoseAGuest = false;
    /// The challenge level's rule has held so far.
    bool isActivityWin = true;

    void describe(Schema& schema) override;

    // The takings.
    /// A negative `num` is a fee, which comes off the tips first.
    void setEarnGolds(int num, int tip, int experience);
    int takings() const { return earnGolds + tipGolds; }
    int tips() const { return tipGolds; }
    int stars() const { return starEndNum; }
    void addCoinBag(GoldControl& bag);
    /// The coin bags that lie on the counter.
    std::vector<GoldControl*> coinBags() const;
    /// Where the experience of a collected bag flies to.
    Vec2 experiencePoint() const { return bar_.pos_exp->worldPosition(); }

    // The clock and the customers to come.
    int secondsLeft() const { return ts; }
    /// Shows, a second from now, that `index` customers have come.
    Routine setLastPeople(int index);
    /// The same after `time` seconds, and without moving the bar.
    Routine setLastPeople(int index, float time);

    // The end.
    /// The challenge's rule is broken, which ends the level as lost.
    void endActivity();
    /// Redraws the share button, whose reward may have been paid.
    void showShareIcon();
    /// Makes the offer, at most once in a level.
    void showADVideo(Relive type);
    /// The relive panel is waiting for an answer.
    bool isOfferShown() const { return relive_.p_showVideo->active(); }
    /// The level's result is on the screen.
    bool isResultShown() const { return end_.p_end->active() || challenge_.p_activityEnd->active(); }
    bool won() const { return isWin; }

private:
    void wake() override;
    void start() override;
    void update() override;
    void onFocus(bool focused) override;
    void onDestroy() override;

    // Opening: game_hud.cpp. "Tagert" is the target.
    void showChallengeRule();
    void showBoosters();
    void showTagert();
    Routine playTargetSound();
    Routine waitTagert();
    void closeTagert();
    void updateHUD();
    void updateLevelUp_Eff();
    Routine closeLevelUpEff();

    // game_hud_takings.cpp
    void setStar(int value);
    void showStars();
    void collectCoinBags() const;

    // game_hud_clock.cpp
    Routine cutTime();
    /// One second has passed. Returns whether the time is up.
    bool tick();
    void showClock();
    void warnOfClosing();
    void setAlert(bool isShow);
    Routine closeRestaurant();

    // game_hud_pause.cpp
    void describePause(Schema& schema);
    void showPause();
    void closePause();
    void showNative();
    void showSetting();
    void closeSetting();
    bool canBeInterrupted() const;
    void initDebug();
    void debug_endWin();
    void debug_endFail();
    void endForDebugging(bool asWon);

    // game_hud_relive.cpp
    void describeRelive(Schema& schema);
    void OnClick_PlayerVideoAddGuests();
    void OnClick_noLookVideo();
    void finishVideoAddGuests();
    void answerOffer();
    void withdrawOffer();

    // game_hud_end.cpp
    void describeEnd(Schema& schema);
    Routine showEnd();
    void endChallenge();
    void showEndPanel();
    void countUpResult();
    void showWin();
    void showLoss();
    void onStarsEvent(const std::string& name);
    void onStarsShown(const std::string& clip);
    void showAwardsBox();

    // game_hud_exits.cpp: the buttons of the end panel and the pause panel.
    void describeExits(Schema& schema);
    void contineGame();
    void goToUpgrade();
    void backToLobby();
    void retry();
    void click_share();
    void showGetFreeGemsPanel() { click_getFreeGems(); }
    void click_getFreeGems();
    void CallBackWatchVideo();
    void judgeShowGet2Golds();

    // game_hud_challenge.cpp
    void describeChallenge(Schema& schema);
    void showActivityEnd();
    void reportChallengeWin();
    void reportChallengeLoss();
    void showActivityQuit();
    void setLevelState(int level, bool asWon, bool isQuit);
    void closeActivityEnd();
    void retry_activity();
    void continueActicity();
    void quitActivity(bool isResetLevelProgress);
    void closeQuit();

    LevelBar bar_;
    TargetBanner banner_;
    PausePanel pause_;
    RelivePanel relive_;
    EndPanel end_;
    ChallengePanel challenge_;

    /// The prices of what was eaten, less the bin's fees.
    int earnGolds = 0;
    int tipGolds = 0;
    int exp = 0;
    int starEndNum = 0;
    /// How far the takings got towards the first star.
    int failPercent = 0;
    std::vector<Handle<GoldControl>> goldsList;

    /// The seconds left on the clock.
    int ts = 0;
    /// The alert of the last seconds has begun.
    bool allMostEnd = false;
    /// The seconds between the level's end and its panel.
    float waitEndTime = 2;
    bool isWin = false;
    bool debugWin = false;

    Relive showLoseType = Relive::moreTime;
    /// The level's one offer has been made, or could not be.
    bool lookVideoState = false;

    /// The challenge's quit panel was opened from a lost result, to which closing it returns.
    bool actPanelState = false;
    /// How often the lost result has been shown.
    int failCount = 0;
};

} // namespace game
