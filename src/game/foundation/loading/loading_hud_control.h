#pragma once

#include "game/prelude.h"

#include <array>
#include <memory>

namespace game {

/// The loading screen, which counts to 100 while `LoadLevel::sceneName` loads. The first of a run is the title
/// screen, and waits for its start button.
class LoadingHUDControl : public Component {
public:
    static inline Handle<LoadingHUDControl> instance;

    void describe(Schema& schema) override;

private:
    /// The pictures that differ between ordinary days and the holiday.
    struct Look {
        Sprite barFront = nullptr;
        Sprite barBack = nullptr;
        Sprite background = nullptr;
    };

    void wake() override;
    void start() override;
    void onDestroy() override;

    void OnBtnClick(const Button* sender);
    void showDeletionNotice();
    void showLook();
    void showRandomTip();
    void showNativeAdvert();
    void showLoading(bool loading);
    void showProgress(int percent);
    Routine Loading();

    // Both are set by the first loading screen of a run.
    static inline bool isShowNativeAds = false;
    static inline bool isFirstInGame = false;

    std::shared_ptr<SceneLoad> async;
    int displayProgress = 0;

    /// Its parent holds the bar too.
    Handle<Label> t_progress;
    Handle<Label> t_tips;
    Handle<Image> i_progress;
    /// All the figures ("ren", a person), which give way to an advert.
    Handle<Object> osso_ren;
    Handle<Object> ads_pos;
    Handle<Label> t_deletInfor;
    /// The holiday's figure, a rice dumpling.
    Handle<Object> m_ossoZongzi;
    /// The edition's figure.
    Handle<Object> m_ossoMirelo;
    Handle<Object> m_ossoStandard;
    Handle<Image> m_Logo;
    /// The edition's, then the standard one.
    std::array<Sprite, 2> m_LogoSprite{};
    Handle<Image> m_back;
    Handle<Image> m_progressBack;
    Look normalLook;
    Look holidayLook;
    Handle<Button> btn_AgeLimit;
    Handle<Button> btn_GameStart;
    Handle<Object> trans_AgeLimitInfoPanel;
    Handle<Button> btn_AgeLimitClose;
};

} // namespace game
