#pragma once

#include "game/prelude.h"

namespace game {

struct IAPSettings;
struct Piggy_bank;

/// The piggy bank's panel, where the jar of gems that paying customers fill is emptied.
class MarketPiggy : public Component {
public:
    /// Set only while the panel is shown.
    static inline Handle<MarketPiggy> instance;

    void describe(Schema& schema) override;

    /// Pays out the jar and moves on to the next one.
    void onGetGems();

private:
    void onShow() override;
    void onHide() override { instance = nullptr; }
    void init();
    void showJar(const Piggy_bank& jar);
    void showButton(const Piggy_bank& jar);
    void onClick_Buy_Get();
    void onClick_CloseHelp();
    void onClick_Close();

    const IAPSettings* mIapData = nullptr;
    // The three views: the help, the jar, and the thanks after the last jar.
    Handle<Object> mHelp;
    Handle<Object> mPiggyBack;
    Handle<Object> mFinished;
    /// The gems inside the jar and the bar below it.
    std::vector<Handle<Image>> mFill;
    Handle<Label> mGemNum;
    Handle<Object> mFullLab;
    Handle<Object> mLostObj;
    Handle<Label> mLossGemTxt;
    Handle<Label> mTips;
    /// The one button, with a title to buy and a title to collect.
    Handle<Object> mBtnBugGet;
    Handle<Label> mBtnBuyTxt;
    Handle<Object> mBtnGetTxt;
};

} // namespace game
