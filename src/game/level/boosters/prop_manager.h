#pragma once

#include "game/prelude.h"

#include <array>

namespace game {

class PropControl;
struct PlayerPropData;

/// The boosters ("props"), by their numbers in the table and the save.
enum class Booster { noBurn, clockStop, patience };

/// The window in which a booster is bought or earned. It also keeps the choice of boosters for the next level.
class PropManager : public Component {
public:
    static inline Handle<PropManager> instance;
    /// By booster. A level-info panel clears it when it opens; a level that is retried keeps it.
    static inline std::array<bool, 3> selectPropList{};

    static bool isChosen(Booster booster) { return selectPropList.at(static_cast<std::size_t>(booster)); }
    /// Whether the player may watch another video for a booster today.
    static bool hasVideosLeft();

    void describe(Schema& schema) override;

    /// Offers the button's booster, or tells at which level it unlocks.
    void openBuyPropWindow(PropControl& button);

private:
    void start() override;
    void onShow() override { instance = this; }
    void onHide() override { p_buyProp->hide(); }

    /// Lays the window over the top of the panel that holds the buttons, on its ribbon and its close button, so that
    /// only one of each is seen.
    void placeWindow();
    void showOffer(const PlayerPropData& row);
    void showLock(const PlayerPropData& row);
    void onClick_buyProp();
    void click_playVideo();
    void CallBackfinishVideo();
    void closeBuyProp();
    /// Gives the player the booster, and tells the statistics how it was come by.
    void handOver(std::string_view statistic);

    Handle<Object> p_buyProp;
    Handle<Object> b_buyItem;
    Handle<Object> b_playVideo;
    Handle<Object> view_unlockItemInfor;
    Handle<Image> i_propIcon;
    std::array<Sprite, 3> sp_propIcon{};
    Handle<Label> t_propName;
    Handle<Label> t_propInfor;
    Handle<Label> t_price;
    Handle<Label> t_unlockItemInfor;
    /// The icons of gold and of gems.
    std::array<Handle<Object>, 2> i_resIocn;

    /// The button that opened the window.
    Handle<PropControl> propC_;
};

} // namespace game
