#pragma once

#include "game/foundation/ui/interface_hub.h"

#include <string>

namespace game {

enum class Currency { gold, gems };
enum class MarketPage { gold, gems, gifts };
/// Where the player asked for a free-gems video.
enum class VideoButton { notEnough, market, lobby };

/// The market's canvas, which any screen can open, and the countdowns of its offers.
class MarketControl : public InterfaceHub {
public:
    static inline Handle<MarketControl> instance;

    /// The free-gems cool-down is running.
    static inline Event<> _updateFreeShow;
    /// Once a second during the cool-down, with the time left.
    static inline Event<const std::string&> _updateFreeGemTimeSend;
    /// The cool-down is over.
    static inline Event<> _updateFreeGemTime;
    /// Once a second while the super-value pack is on offer, with the time left.
    static inline Event<const std::string&> _updateLibaoTimeSend;
    /// The super-value pack's time has run out.
    static inline Event<> chaozhiLibaoEnded;
    /// Once a second until the seven-day pack's next day, with the time left.
    static inline Event<const std::string&, TimeSpan> update7DayPackage;

    Handle<Object> MarktingCanvas;
    /// Shown by the lobby and hidden when a level starts.
    Handle<Object> p_ui;
    Handle<Object> p_market;
    Handle<Object> p_xinshoulibao;
    Handle<Object> p_xianshitehui;
    Handle<Object> p_sdj_libao;

    void describe(Schema& schema) override;

    void showMarket(MarketPage page);
    void closeMarket();
    /// The dialog of every purchase that the player cannot afford.
    void showNotEnough(Currency priceType);
    void onClick_CloseNotEnough();
    /// The newbie pack.
    void showXinshoulibao();
    void closeXinshoulibao();
    /// The weekly sale.
    void showXianshitehui();
    void closeXianshitehui();
    /// The super-value pack.
    void showChaozhiLibao();
    void closeChaozhiLibao();
    /// The one-off holiday gift.
    void showWSJLibao();
    /// The three-tier holiday pack.
    void showSDJLibao();
    void closeSDJLibao();
    void showPiggyBank();

    void showQuitGame();
    void closeQuitGame();
    void quitGame();

    /// Offers a video for free gems, or says why there is none.
    void clickVideo(VideoButton type);
    /// Counts the free-gems cool-down down; if it is over and `isAddGems` is set, pays the gems and starts a new one.
    void doCountFreeGemTime(bool isAddGems);
    /// Counts down to the end of the super-value pack, if it is on offer.
    void doCutChaozhiLibaoTime();
    /// Counts down to the seven-day pack's next day, and unlocks it.
    RoutineHandle start7DayTimer();

private:
    void wake() override;
    void start() override;
    /// Answers the back key.
    void update() override;

    void showPanel(Object& panel);
    /// Opens a panel with a click and lets the back key close it.
    void openWindow(Object& panel, void (MarketControl::*close)());
    /// Closes a panel, and the canvas with it unless another panel still needs it.
    void closeWindow(Object& panel);
    void closePack(Object& panel);

    static Routine cutFreeGemsCdTime(bool isAddGems);
    static Routine cutChaozhiLibaoTime();
    static Routine cutDayPackageTimer();

    Handle<Object> p_notEnoughCoins;
    Handle<Object> p_notEnoughGems;
    Handle<Object> p_chaozhilibao;
    Handle<Object> p_wsj_libao;
    Handle<Object> mPiggy;
    Handle<Object> p_quitGame;
    RoutineHandle mDayPackageTimer;
};

} // namespace game
