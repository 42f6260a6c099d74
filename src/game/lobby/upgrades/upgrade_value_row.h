#pragma once

#include "game/prelude.h"

#include <string>
#include <vector>

namespace game {

/// A line of an upgrade card that shows one of the item's values now and, behind an arrow, at the next level.
class UpgradeValueRow : public Component {
public:
    void describe(Schema& schema) override;

    /// `values` are by level. An item that has none hides the line.
    template <class Number>
    void show(const std::vector<Number>& values, int lv) {
        const auto text = [&values](std::size_t i) { return i < values.size() ? fmt::format("{}", values[i]) : ""; };
        showTexts(text(lv), text(lv + 1));
    }

private:
    void showTexts(const std::string& now, const std::string& next);

    Handle<Label> t_now;
    Handle<Object> rect_next;
    Handle<Label> t_next;
};

} // namespace game
