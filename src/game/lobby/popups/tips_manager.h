#pragma once

#include "game/foundation/ui/popup_layer.h"
#include "game/prelude.h"

#include <string>

namespace game {

class LevelUpPanel;

/// The pop-up layer: toasts, the small panels that every screen shares, and the cloud transition.
class TipsManager : public PopupLayer {
public:
    static inline Handle<TipsManager> instance;

    void describe(Schema& schema) override;

    /// A toast.
    void showTipes(const std::string& str) override;
    /// A fee that floats up from a world point.
    void create_t_deductGold(int num, Vec2 position) override;

    /// Opens the panel a second from now.
    void showLevelUp() override;
    /// Pays the reward of the level that the player is at now.
    void closeLevelUp();
    void levelUp(int exp);

    // The five-star rating ("5 xing pingjia") prompt; "xiaci" is next time.
    void show5XingPingJia();
    void close5XingPingJia();
    void xiaci5Pingjia();
    void clickPingjia();

    // The daily and the holiday sign-in. Closing either leads on to the day's next pop-up.
    void showSign();
    void closeSign();
    void showSignSdj();
    void closeSignSdj();

    // The question before a free-gems video.
    void showCnfirmPlayerVideo();
    void closeCnfirmPlayerVideo();
    void playVideo();

    /// Hides the rating prompt, both sign-ins and the video question, leading on to nothing.
    void hidePanels();

    /// Opens the selected restaurant's screen behind the clouds.
    void showCloud();
    void outCloud() override;
    /// From the clouds' coming until they have parted.
    bool isCloudShown() const { return p_cloud->object().shown(); }

    Handle<Object> p_pingjia;
    Handle<Object> p_sign;

private:
    void wake() override;
    void start() override;
    void onDestroy() override;

    Routine logicLevelUp();
    void postponeRating(int fewestLevels, int mostLevels);
    void getRateAwarde();
    static Routine getAwarde();
    Routine showNext();
    static Routine showNext2();
    void callBackFinishVideo();
    /// Said once when the progress stops reaching the disk, and once when it does again.
    void tellSaving(bool saving);

    Template pb_tips;
    Template pb_t_deductGold;
    Handle<LevelUpPanel> p_levelup;
    Handle<Object> p_playVideoConfirm;
    Handle<Animator> p_cloud;
    Handle<Object> p_sign_sdj;
};

} // namespace game
