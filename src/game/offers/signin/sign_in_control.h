#pragma once

#include "game/foundation/ui/reward.h"
#include "game/prelude.h"

#include <vector>

namespace game {

/// One reward of a sign-in cell. Scenes write its kind, amount and flying icons as "gold,200,8" or "gems,5,5".
struct SignResData {
    Reward data;
};

void read(const FieldValue& value, SignResData& out);

/// One of the seven cells of the daily sign-in.
class SignInControl : public Component {
public:
    void describe(Schema& schema) override;

    /// Draws the cell, given the one that is claimed next.
    void setState(int day);
    /// What the cell pays; `isDouble` doubles the first row.
    RewardList getRewards(bool isDouble) const;
    /// Its only reward is gold, which a video may double.
    bool hasGoldType() const;

private:
    void setLook(Sprite back, Color nameOutline, Color values);
    void setValueTextColor(Color color);

    /// Its place in the week, from 0.
    int today = 0;
    std::vector<SignResData> signResData;
    Sprite spx_normalBack = nullptr;
    Sprite spx_lockBack = nullptr;
    Sprite spx_todayBack = nullptr;
    Handle<Image> img_itemBack;
    Handle<Object> img_lock;
    Handle<Object> img_lockTomorrow;
    Handle<Object> img_check;
    Handle<Object> eff_today;
    std::vector<Handle<Label>> t_value;
    Handle<Label> t_name;
    Color c_pass;
    Color c_today;
    Color c_tomorrow;
};

} // namespace game
