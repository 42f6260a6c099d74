#pragma once

#include "game/prelude.h"

#include <string>
#include <vector>

namespace game {

/// What the level-up panel shows: the level reached, its reward, and the restaurant that it puts up for sale.
class LevelUpPanel : public Component {
public:
    void describe(Schema& schema) override;

    /// Fills the panel for the player's level as it is now.
    void refresh();

private:
    void onHide() override;
    void showRestaurant(std::size_t index);

    Handle<Label> t_infor;
    Handle<Label> t_goldNum;
    Handle<Label> t_gemNum;
    Handle<Object> rt_p_back;
    Handle<Label> t_newShopInfor;
    Handle<Image> newShopPic;
    Handle<Object> view_button;
    /// By name, so that their sheet is not kept loaded for the whole run.
    std::vector<std::string> shopPictures;
};

} // namespace game
