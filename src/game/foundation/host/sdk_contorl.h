#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/objects/component.h"

#include <string>
#include <string_view>

namespace game {

/// The advert controller, which stands between the screens and the host bridge.
class SdkContorl : public engine::Component {
public:
    static inline engine::Handle<SdkContorl> instance;
    /// The player is away sharing the game.
    static inline bool isPause = false;
    /// The gem offer that is being taken is the super-value pack.
    static inline bool isChaozhiLibao = false;

    /// The first real share has been paid for.
    static inline engine::Event<> shareRewarded;
    /// An offer has been taken, told with the record of it that the offers keep. They grant what it holds, and save.
    template <typename Offer>
    static inline constinit engine::Event<const Offer&> offerTaken;

    /// Grants an offer that the player has taken, and saves: tells `offerTaken` of its record's kind.
    template <typename Offer>
    static void successCallBack(const Offer& iapData) {
        offerTaken<Offer>.raise(iapData);
    }

    /// Asks for an interstitial at this placement, if adverts are on and no lesson runs.
    static void ShowInterstitial(std::string_view eventType);
    /// The request of a screen that names no placement, for which the host has no advert: it shows nothing.
    static void ShowInterstitial() {}
    /// Centres the host's native advert, sized in screen pixels, on a world point.
    static void ShowNativeOnGameEnd(engine::Vec2 tragetPos, int width, int height, std::string_view eventType);
    /// Shares the game and rewards the first real share. The screen with the button runs it.
    static engine::Routine ShowShare();

private:
    void wake() override;
    void start() override;
    void onFocus(bool focused) override;

    /// The offer wall has paid.
    static void getOffer(int coins);
    /// The host's test command: "x_3_5" opens the game up to the fifth level of the third restaurant.
    static void onOpenLevel(const std::string& info);
};

} // namespace game
