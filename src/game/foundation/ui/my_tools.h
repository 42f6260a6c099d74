#pragma once

#include "game/prelude.h"

#include <string>
#include <vector>

namespace game {

// The inner lists of a scene field that holds a list of lists, such as "true false | false true".
using MyBoolList = std::vector<bool>;
using MyPieceList = std::vector<Handle<Object>>;

/// Small tools for views: numbers that count up or down on a label, and scrolling to an item.
class MyTools {
public:
    /// The number, then `str`.
    static Tween GlideTextNumber(Label& text, int startValue, int endValue, float time, std::string str, Ease ease);
    /// `str`, then the number.
    static Tween GlideTextNumber_StrLeft(Label& text, int startValue, int endValue, float time, std::string str,
                                         Ease ease);
    // These two leave the label alone until the delay is over.
    static Tween GlideTextNumberDelay(Label& text, int startValue, int endValue, float time, float deleyTime,
                                      Ease ease);
    static Tween GlideTextNumberDelay_StrRight(Label& text, int startValue, int endValue, float time, float deleyTime,
                                               std::string str, Ease ease);

    /// Slowly brings an item of the content to the middle of the view.
    static void CenterToSelected(const Object& selected, const ScrollView& scrollRect);
};

} // namespace game
