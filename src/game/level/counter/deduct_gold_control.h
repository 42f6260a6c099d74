#pragma once

#include "game/prelude.h"

namespace game {

/// The fee that floats up from the bin.
class DeductGoldControl : public Component {
public:
    void describe(Schema& schema) override;

    void setData(int num);

private:
    Handle<Label> t_num;
    float moveY = 80;
};

} // namespace game
