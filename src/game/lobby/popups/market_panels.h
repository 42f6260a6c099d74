#pragma once

#include "game/foundation/ui/market_window.h"

#include <string>

namespace game {

enum class MarketPage { gold, gems, gifts };
/// Where the player asked for a free-gems video.
enum class VideoButton { notEnough, market, lobby };

/// The market as the lobby's screens reach it: the panels they look at or open, and the countdowns that their buttons
/// show. The market (`MarketControl`) derives from it and opens the panels, so these keep their names there too.
class MarketPanels : public MarketWindow {
public:
    /// The same object as `MarketControl::instance`.
    static inline Handle<MarketPanels> instance;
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

    Handle<Object> MarktingCanvas;
    /// The purse above the panels: shown by the lobby and hidden when a level starts.
    Handle<Object> p_ui;
    Handle<Object> p_xinshoulibao;
    Handle<Object> p_sdj_libao;

    void describe(Schema& schema) override;

    virtual void showMarket(MarketPage page) = 0;
    /// The newbie pack.
    virtual void showXinshoulibao() = 0;
    virtual void closeXinshoulibao() = 0;
    /// The weekly sale.
    virtual void showXianshitehui() = 0;
    virtual void closeXianshitehui() = 0;
    /// The one-off holiday gift.
    virtual void showWSJLibao() = 0;
    /// The three-tier holiday pack.
    virtual void showSDJLibao() = 0;
    virtual void showPiggyBank() = 0;
    /// Offers a video for free gems, or says why there is none.
    virtual void clickVideo(VideoButton type) = 0;
    /// Counts the free-gems cool-down down; if it is over and `isAddGems` is set, pays the gems and starts a new one.
    virtual void doCountFreeGemTime(bool isAddGems) = 0;
};

} // namespace game
