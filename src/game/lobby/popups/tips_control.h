#pragma once

#include "game/prelude.h"

#include <string>

namespace game {

/// A toast. Its animation removes it.
class TipsControl : public Component {
public:
    void describe(Schema& schema) override;

    void setText(const std::string& str) { t_infor->setText(str); }

private:
    void destroy() { object().destroy(); }

    Handle<Label> t_infor;
};

} // namespace game
