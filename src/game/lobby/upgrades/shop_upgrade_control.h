#pragma once

#include "game/foundation/data/shop_upgrade_data.h"
#include "game/foundation/player/saved_timer.h"
#include "game/prelude.h"

#include <vector>

namespace game {

class ShopBean;
class UpgradeExpControl;
class UpgradeValueRow;
struct UpgradeDecorateState;

/// The card of one upgrade item. A kitchen item rises as soon as it is paid for; a decoration takes time, which gems
/// can cut short.
class ShopUpgradeControl : public Component {
public:
    void describe(Schema& schema) override;

    void setData(ShopBean& record, const ShopUpgradeData& mData);
    /// Shows how far a running upgrade has come, and completes one whose time is over.
    void logicTime();
    void showRecommed(bool isShow);

    ItemKind getType() const { return data->type; }
    int getLv() const;
    int getLvMax() const { return data->maxLevel; }
    bool isLvMax() const;
    /// A tap on its button would buy the next level now.
    bool canUpgrade() const;
    bool getLockState() const;
    int getUpgradeGold() const { return price().golds; }
    /// No timed upgrade is under way.
    bool isIdle() const;
    /// A kitchen item that the player can afford, or a decoration whose upgrade only has to be looked at.
    bool isWaiting() const;

private:
    void onShow() override;
    void onHide() override { stopBlink(); }

    // Buying.
    void upgrade();
    void speedUp();
    void completUpgrade();
    void lvUp();
    Routine tickEverySecond();
    const ShopUpgradeData::UpgradePrice& price() const { return data->upgradePrices.at(getLv()); }
    int experience() const;
    bool isRunning() const;
    /// Until a decoration that is being built is done.
    SavedTimer upgradeTimer() const;

    // Drawing.
    void describeLook(Schema& schema);
    void refresh();
    void showPrice();
    void showPoints();
    void setInforState();
    void showTimeLeft(TimeSpan left);
    /// Blinks the point of the level that is being built.
    void actionStar();
    void stopBlink();

    ShopBean* shopBean = nullptr;
    const ShopUpgradeData* data = nullptr;
    UpgradeDecorateState* upState = nullptr;
    /// A speed-up costs what the card last showed.
    int speedUpPrice = 0;

    Handle<Label> t_name;
    Handle<Image> i_pic;
    Handle<Object> levelLayoutGrid;
    std::vector<Handle<Image>> pointList;
    Handle<UpgradeExpControl> uec_;
    Handle<Object> i_new;
    Handle<Object> i_recommend;

    /// What the item does, which a locked card hides.
    Handle<Object> minView;
    Handle<UpgradeValueRow> view_time;
    Handle<UpgradeValueRow> view_num;
    Handle<UpgradeValueRow> view_cuts;
    Handle<UpgradeValueRow> view_price;
    Handle<Label> t_infor_zhuangshi;
    Handle<Object> maxView;
    Handle<Object> lockView;
    Handle<Label> t_lock;

    Handle<Object> b_upgrade;
    Handle<Object> cellGold;
    Handle<Object> cellGem;
    Handle<Label> t_golds;
    Handle<Label> t_gems;

    Handle<Object> b_speedUp;
    Handle<Label> t_gems_speedup;
    Handle<Label> t_speedup_time;
    Handle<Image> i_progress_time;

    /// The sparks of any rise ("shengji"), and the confetti of a finished decoration.
    Handle<Particles> eff_shengji;
    Handle<Particles> eff_upgradeDone;
    Tween mySequence;
};

} // namespace game
