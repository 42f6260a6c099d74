#pragma once

#include "game/lobby/popups/market_panels.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class MarketTeHuiControl;

/// The market's canvas, which any screen can open, and the countdowns of its offers.
class MarketControl : public MarketPanels {
public:
    static inline Handle<MarketControl> instance;
    /// Once a second until the seven-day pack's next day, with the time left.
    static inline Event<const std::string&, TimeSpan> update7DayPackage;

    Handle<Object> p_market;
    Handle<Object> p_xianshitehui;
    /// The last text of the seven-day countdown; empty while none runs.
    std::string mTimeTmp;

    void describe(Schema& schema) override;

    /// Shows a child of the canvas, above those that are open.
    void showPanel(Object& panel);
    /// Closes a panel with its sound, and the canvas with it unless another panel is open.
    void closeWindow(Object& panel);

    void showMarket(MarketPage page) override;
    void closeMarket();
    void showNotEnough(Currency priceType) override;
    void onClick_CloseNotEnough();
    void showXinshoulibao() override;
    void closeXinshoulibao() override;
    void showXianshitehui() override;
    void closeXianshitehui() override;
    void showChaozhiLibao() override;
    void closeChaozhiLibao();
    static void endChaozhiLibao();
    void showWSJLibao() override;
    void closeWSJLibao();
    void showSDJLibao() override;
    void closeSDJLibao();
    /// The seven-day pack's claim panel, in place of the market window.
    void show7DayPackage();
    void showPiggyBank() override;

    void showQuitGame();
    void closeQuitGame();
    void quitGame();

    void clickVideo(VideoButton type) override;
    void doCountFreeGemTime(bool isAddGems) override;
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
