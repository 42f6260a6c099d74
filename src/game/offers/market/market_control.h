#pragma once

#include "game/foundation/ui/market_window.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class MarketTeHuiControl;

enum class MarketPage { gold, gems, gifts };
/// Where the player asked for a free-gems video.
enum class VideoButton { notEnough, market, lobby };

/// The market's canvas, which any screen can open, and the countdowns of its offers.
class MarketControl : public MarketWindow {
public:
    static inline Handle<MarketControl> instance;
    /// The tint of a free-gems button during the cool-down.
    static constexpr Color coolingDown{0.25F, 0.25F, 0.25F, 1};

    /// The free-gems cool-down is running.
    static inline Event<> _updateFreeShow;
    /// Once a second during the cool-down, with the time left.
    static inline Event<const std::string&> _updateFreeGemTimeSend;
    /// The cool-down is over.
    static inline Event<> _updateFreeGemTime;
    /// Once a second while the super-value pack is on offer, with the time left.
    static inline Event<const std::string&> _updateLibaoTimeSend;
    /// The super-value pack has been taken, or its time has run out.
    static inline Event<> chaozhiLibaoEnded;
    /// Once a second until the seven-day pack's next day, with the time left.
    static inline Event<const std::string&, TimeSpan> update7DayPackage;

    Handle<Object> MarktingCanvas;
    /// The purse above the panels: shown by the lobby and hidden when a level starts.
    Handle<Object> p_ui;
    Handle<Object> p_market;
    Handle<Object> p_xinshoulibao;
    Handle<Object> p_xianshitehui;
    Handle<Object> p_sdj_libao;
    /// The last text of the seven-day countdown; empty while none runs.
    std::string mTimeTmp;

    void describe(Schema& schema) override;

    /// Shows a child of the canvas, above those that are open.
    void showPanel(Object& panel);
    /// Closes a panel with its sound, and the canvas with it unless another panel is open.
    void closeWindow(Object& panel);

    void showMarket(MarketPage page);
    void closeMarket();
    /// The dialog of every purchase that the player cannot afford.
    void showNotEnough(Currency priceType) override;
    void onClick_CloseNotEnough();
    /// The newbie pack.
    void showXinshoulibao();
    void closeXinshoulibao();
    /// The weekly sale.
    void showXianshitehui();
    void closeXianshitehui();
    /// The super-value pack.
    void showChaozhiLibao() override;
    void closeChaozhiLibao();
    static void endChaozhiLibao();
    /// The one-off holiday gift.
    void showWSJLibao();
    void closeWSJLibao();
    /// The three-tier holiday pack.
    void showSDJLibao();
    void closeSDJLibao();
    /// The seven-day pack's claim panel, in place of the market window.
    void show7DayPackage();
    void showPiggyBank();

    void showQuitGame();
    void closeQuitGame();
    void quitGame();

    /// Offers a video for free gems, or says why there is none.
    void clickVideo(VideoButton type);
    /// Counts the free-gems cool-down down; if it is over and `isAddGems` is set, pays the gems and starts a new one.
    void doCountFreeGemTime(bool isAddGems);
    /// Counts down to the end of the super-value pack, if it is on offer.
    void doCutChaozhiLibaoTime() override;
    /// Counts down to the seven-day pack's next day, and unlocks it.
    RoutineHandle start7DayTimer();

private:
    void wake() override;
    void start() override;
    /// Answers the back key.
    void update() override;

    /// Opens a panel with a click and lets the back key close it.
    void openWindow(Object& panel, void (MarketControl::*close)());
    void closePack(Object& panel);
    void showPage(MarketPage page);
    void clickTable(MarketPage page);
    void onClick_showMarketGems();
    /// The challenge panel follows the holiday pack.
    static Routine showNext2();

    void callBackTime(const std::string& time);
    void callBackTimeUp();
    void showCountTime();
    static Routine cutFreeGemsCdTime(bool isAddGems);
    Routine cutChaozhiLibaoTime();
    Routine cutDayPackageTimer();

    using PerPage = std::array<Handle<Object>, 3>;
    PerPage pages;
    /// What each page's tab shows while it is selected.
    PerPage selectedTabs;
    /// The free-gems tile.
    Handle<Object> p_gemItem_0;
    /// The free-gems button of the not-enough dialog.
    Handle<Image> b_getFreeGem;
    std::vector<Handle<Label>> t_getFreeGemCdTime;
    Handle<Object> p_notEnoughCoins;
    Handle<Object> p_notEnoughGems;
    Handle<MarketTeHuiControl> p_chaozhilibao;
    Handle<Object> p_wsj_libao;
    Handle<Object> p_7dayPackage;
    Handle<Object> mPiggy;
    Handle<Object> p_quitGame;
    RoutineHandle mDayPackageTimer;
};

} // namespace game
