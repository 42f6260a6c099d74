#pragma once

#include "game/foundation/ui/interface_hub.h"
#include "game/prelude.h"

namespace game {

struct ShopData;
enum class ShopState;

/// The town between levels: the map of the six restaurants, their purchase, and the buttons around the map.
///
/// Each concern has a source file of its own. A "libao" is a gift pack; see GameBean for the names of the packs.
class LobbyControl : public Component {
public:
    /// Set for as long as the scene is loaded, also while the restaurant screen hides the lobby.
    static inline Handle<LobbyControl> instance;
    /// A restaurant's state or payout has changed.
    static inline Event<> updateUI;

    void describe(Schema& schema) override;

    static void updateHUD() { updateUI.raise(); }
    /// Shows the lobby again when the restaurant screen closes.
    void resumeLobby();
    /// Scrolls the map until something on it is as near the middle as it can be.
    void CenterOnItem(const Handle<Object>& target);
    /// Opens the buy panel for the selected restaurant.
    void showBuyShop(ShopState state);
    /// Shows the host's icon advert, unless something covers the map.
    void showAdIcon();
    /// Opens the sale panel unasked, once in a run.
    static void showTehuiLibao();
    void estimateAchievementState();
    void updatePiggyUI();
    void hidePiggyIcon();

    // An offer hides its own button when it ends or is taken.
    Handle<Object> b_xinshou;
    Handle<Object> b_chaozhiLibao;
    Handle<Object> b_libao_sdj;
    Handle<Object> b_childrenDay_libao;
    Handle<Label> t_childrenDay_libao;

private:
    void wake() override {
        instance = this;
        InterfaceHub::updateExp.add(this, [] { updateHUD(); });
    }
    void onShow() override;
    void start() override;
    void init();
    static void showFirstPopUps();

    // The map.
    void describeMap(Schema& schema);
    void initMap();
    Routine initClick();
    void onClick_ShowShopInfor(int chapter);
    void onClick_showComingSoon();
    void enterShop();
    void styleMarker(int chapter);
    void showLastOpenShopLight();
    void showShopUpgradeButton(int chapter);
    void updateShopUpgradeState();
    void setMapPoint();
    int markerCount() const { return static_cast<int>(sg_shopList.size()); }

    /// The player has entered a restaurant in this run, and the map then stood at `vec_recordContentPoint`.
    static inline bool isFirstInLobby = false;
    static inline Vec2 vec_recordContentPoint;
    Handle<ScrollView> scrollRect;
    float moveSpeed = 1;
    std::vector<Handle<Animator>> sg_shopList;
    std::vector<Handle<Animator>> b_upgradeList;
    bool isClick = false;

    // The buy panel.
    void describePurchase(Schema& schema);
    void buyShop();
    void closeBuyShop();

    Handle<Object> p_buyShop;
    Handle<Object> b_buyShop;
    Handle<Label> t_shopName;
    std::array<Handle<Label>, 3> t_infor;
    Handle<Label> t_shopPrice_gold;
    Handle<Label> t_shopPrice_gem;
    Handle<Label> t_buyTips;
    Handle<Image> i_shopPic;
    std::vector<Sprite> spxShop_list;
    std::vector<Handle<Object>> shopSigns;
    const ShopData* data = nullptr;
    std::string str_lock_cn = "等级~解锁";
    std::string str_lock_en = "Unlock level ~";

    // The lobby's own panels, the host's pages and the debug buttons.
    void describeButtons(Schema& schema);
    void initButtons();
    void initAchievements();
    void openPanel(Object& panel, void (LobbyControl::*close)());
    void showAchievement();
    void closeAchievement();
    void showSetting();
    void closeSetting();
    void show5Star();
    void showOffer();
    void showMoreGame();
    void onClick_hongbao();
    void showAwheel();
    void onClick_Option();
    void onClick_OptionBack();
    void onClick_GamePlay();
    void debug_lvUp();
    void debug_unlockAllLevel();

    Handle<Object> p_p_achievement;
    Template pb_Achievement;
    Handle<Object> sv_taskAchievement;
    Handle<Object> i_achievementMark;
    Handle<Object> p_setting;
    Handle<Object> b_5star;
    Handle<Object> m_hongbao;    ///< The red envelope.
    Handle<Object> b_jifenqiang; ///< The offer wall.
    Handle<Object> b_moreGame;
    Handle<Object> adIconTrans;
    Handle<Object> debug_lvup;
    Handle<Object> debug_unlockLevel;

    // The timed packs and the free gems.
    void describePacks(Schema& schema);
    void initPacks();
    void startCountdowns();
    Routine countDownTehui();
    void onClick_showMarketingGift();
    void onClick_showXinshoulibao();
    void close_xinshoulibao();
    void onClick_showXianshitehui();
    void close_xianshitehui();
    void onClick_showChaozhiLibao();
    void click_freeGems();
    void callBackTimeUp();
    void showCountTime();
    void callBackTime(const std::string& time);
    void callBackChaozhiLibaoTime(const std::string& time);

    Handle<Label> t_xinshouTime;
    Handle<Object> b_xianshitehui;
    Handle<Label> t_tehuiTime;
    Handle<Label> t_chaozhiLibaoTime;
    Handle<Object> b_freeGem;
    Handle<Image> b_freeGems;
    Handle<Object> i_timeBack;
    Handle<Label> t_cdTime;
    RoutineHandle xinshouCountdown;
    RoutineHandle tehuiCountdown;

    // The holiday: "tiaozhan" is the challenge, "qiandao" the sign-in and "chongci" the sprint.
    void describeHoliday(Schema& schema);
    void initSdjButton();
    void cutActivityTime();
    void showActivity();
    void showSdjSign();
    void showSdjLibao();
    void showChildrenDay();
    void showWsjLibao();
    void showChongci();

    Handle<Object> b_tiaozhan_sdj;
    Handle<Label> t_tiaozhan_sdj;
    Handle<Object> b_qiandao_sdj;
    Handle<Label> t_qiandao_time_sdj;
    Handle<Label> t_libao_time_sdj;
    Handle<Object> b_chongci_sdj;
    Handle<Object> b_wsj_libao;
    Handle<Label> t_chongci_time_sdj;

    // The piggy bank.
    void describePiggy(Schema& schema);
    void runShake();
    void onClick_showPiggy();

    Handle<Object> b_piggy;
    Handle<Image> mPiggyIcon;
    Handle<Animator> mPiggyShake;
    Sprite mPiggyEmpty = nullptr;
    Sprite mPiggyFull = nullptr;
    Handle<Image> mProcess;
    Handle<Label> mProcessTxt;
};

} // namespace game
