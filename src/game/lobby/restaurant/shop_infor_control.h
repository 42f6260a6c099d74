#pragma once

#include "game/foundation/ui/restaurant_screen.h"
#include "game/prelude.h"

#include <array>
#include <vector>

namespace game {

class LevelControl;
class MissionControl;
class ShopBean;
class ShopUpgradeControl;
class WaiterFigure;
enum class MarketPage;

/// The screen of the selected restaurant ("shop information"), which lies over the lobby: its levels, upgrades, tasks,
/// waiters and payout.
///
/// Each concern has a source file of its own. "Chufang" is the kitchen, "zhuangshi" the decorations, "renwu" the tasks,
/// "xinshou" the newbie pack and "baoxiang" the star box.
class ShopInforControl : public RestaurantScreen {
public:
    static inline Handle<ShopInforControl> instance;

    void describe(Schema& schema) override;

    void close() override;
    void showLevelInforPanel(int level, int starNum);
    /// Opens the upgrade panel on the kitchen's page or on the decorations'.
    void showUpgrade(bool isShowChufang);
    /// Brings the tabs and the recommendations up to date with an item that has changed.
    void upgradesChanged();

    /// A purchase of the pack hides its button.
    Handle<Object> b_xinshou;

    // What the lobby lesson points at and lifts out of its place.
    Handle<Object> guide_step3;
    Handle<Object> guide_step4;
    Handle<Object> guide_step22;
    Handle<Object> guide_step23;
    Handle<Object> guide_step26;
    Handle<Object> guide_step27;
    Handle<Object> b_upgrade_chufang;
    Handle<Object> b_upgrade_zhuangshi;
    Handle<Object> b_renwu;
    Handle<Object> b_waiter;
    Handle<Object> b_hireWaiter;
    Handle<Object> sw_FoodContent;
    Handle<Object> sv_task;

private:
    using Cards = std::vector<Handle<ShopUpgradeControl>>;

    /// What a tab shows of the things behind it.
    struct TabCounter {
        void describe(Schema& schema, const std::string& suffix, std::string_view markField);
        /// `share` is how much is done, `waiting` how many things the player could take now.
        void show(float share, int waiting, bool isMarkAllowed) const;

        Handle<Image> i_progress;
        Handle<Label> t_progress;
        Handle<Label> t_num;
        Handle<Object> i_mark;
    };

    // Opening and closing.
    void wake() override {
        instance = this;
        RestaurantScreen::instance = this;
    }
    void start() override;
    Routine init();
    void showRestaurant();
    void gateTabs();
    static void showWaitingOffers();
    static bool isUpgradePanelDue();
    void updateHUD();
    void onClick_showMarket(MarketPage index);
    void onClick_showXinshoulibao();
    /// Opens a panel with a click and lets the back key close it.
    void openPanel(Object& panel, void (ShopInforControl::*closer)());
    static void closePanel(Object& panel);
    static void setUsable(Object& button, bool isUsable);

    /// The page that the upgrade panel last opened on by itself; true is the kitchen's.
    static inline bool swhichUpgradeTab = false;
    ShopBean* shopBean = nullptr;
    /// The opening is over, and the tabs take taps.
    bool isInitSuccess = false;
    Handle<Label> t_shopName;
    Handle<Object> view_shop;
    std::vector<Template> view_shopList;
    Handle<Label> t_xinshouTime;

    // The level list and the level's panel.
    void describeLevels(Schema& schema);
    void initLevelCards();
    void placeLevelList();
    void setScrollPortPostion(int dir);
    void goToNeighbour(int dir);
    static bool showShopLockState();
    void startGame();
    void closeLevelInforPanel();

    Handle<Object> sv_level;
    Handle<Object> p_levelInforPanel;
    Handle<Label> t_levelName;
    std::array<Handle<Object>, 3> i_stars;
    Handle<Label> t_target;

    // The upgrade panel.
    void describeUpgrades(Schema& schema);
    void buildUpgradeCards();
    void clickKitchenTab(bool check);
    void clickShopTab(bool check);
    void showUpgradeTab(bool isShowKitchen);
    void closeUpgrade();
    void updateUpgradeMaskState();
    void updateRecommed();

    Template pb_upgrade;
    Handle<Object> p_upgrade;
    Handle<Object> sv_FoodScroll;
    Handle<Object> sv_DecorateScroll;
    Handle<Object> sw_DecorateContent;
    Cards trans_foodList;
    Cards trans_decoratList;
    TabCounter kitchenTab;
    TabCounter decorationTab;

    // The task panel.
    void describeTasks(Schema& schema);
    void buildMissionRows();
    void estimateMissionState();
    void showTask();
    void closeTask();

    Template pb_mission;
    Handle<Object> p_task;
    std::vector<Handle<MissionControl>> tempMissionControlList;
    TabCounter missionTab;

    // The waiters and the daily payout.
    void describeWaiters(Schema& schema);
    void showWaiter();
    void closeWaiter();
    void hireWaiter();
    void updateWaiterPanel();
    void updateViewInfor();
    void updateHireButton();
    void getEarnings(const Handle<Object>& pos);
    Routine updateEarningsTime();
    void setButtonState(bool isActivity);

    Handle<Object> p_waiter;
    std::vector<Handle<WaiterFigure>> waiterFigures;
    Handle<Label> t_hireWaiterPrice;
    Handle<Object> i_gem;
    Handle<Label> t_waiterNum;
    Handle<Image> i_waiterNum;
    Handle<Label> t_waiterTips;
    Handle<Object> t_waiterMax;
    Handle<Label> t_shopEarnings;
    Handle<Label> t_starNum;
    Handle<Slider> s_value;
    Handle<Object> b_getEarnings;
    Handle<Object> t_shopNextEarningsTime;
    // The summary ("view information") on the screen itself.
    Handle<Object> b_getEarnings_viewInfor;
    Handle<Label> t_earningsNum_viewInfor;
    Handle<Label> t_waiterNum_viewInfor;
    Handle<Label> t_starNum_viewInfor;
    Handle<Image> i_star_viewInfor;
    Handle<Object> t_getNextEarningsTime;
    RoutineHandle cor_updateEarningsTime;

    // The star box, which is built but not offered.
    void describeStarBox(Schema& schema);
    void hideStarBox();
    void OnClick_box();
    Routine previewBoxRewards();

    Handle<Object> view_baoxiang;
    Handle<Object> view_rewards;
    Handle<Animator> anim_view_rewards;
};

} // namespace game
