#pragma once

#include "game/prelude.h"

namespace game {

struct PlayerPropData;

/// One booster's button on a level-info panel. Its object's name ends in the booster's number: "prop_1".
class PropControl : public Component {
public:
    void describe(Schema& schema) override;

    /// Chooses the booster or takes the choice back; opens the booster window if there is none to choose.
    void selectProp();
    /// Adds one to the stock and chooses it.
    void receiveOne();

    int booster() const { return id; }
    const PlayerPropData& data() const;
    bool isUnlocked() const;

private:
    void wake() override;
    void onShow() override;
    void start() override;

    void updateUI();
    void setChosen(bool chosen);
    int& stock() const;

    Handle<Image> mImage;
    Handle<Object> i_select;
    Handle<Label> t_num;
    Handle<Object> i_lock;
    /// The plus mark.
    Handle<Object> i_puls;
    Handle<Object> i_video;
    Handle<Object> i_itemNumBack;

    int id = 0;
    bool isSelect = false;
};

} // namespace game
