#pragma once

#include "player/hand.h"

#include <initializer_list>
#include <string_view>

namespace player {

/// The topmost shown object with this handler, as its scene binds it; null when there is none.
Object* button(std::string_view binding, const Object* within = nullptr);
/// The topmost shown object of this name; null when there is none.
Object* shownObject(std::string_view name);

/// Finds its way through the screens outside a level, one gesture at a time.
class Navigator {
public:
    explicit Navigator(Hand& hand) : hand_(hand) {}

    /// Answers a pop-up without paying or watching anything. False, with no time spent, when none is up.
    bool answerPopUp();
    /// `route` is the wanted button, then the buttons that lead to it; those not shown are null. Taps the first that
    /// is shown, or else scrolls towards it, closes the panel that covers it, or waits.
    void headFor(std::initializer_list<Object*> route);
    void wait();

private:
    bool tapIfInReach(const Object* object);
    bool scrollTowards(const Object& target);
    bool closePanel();

    Hand& hand_;
};

} // namespace player
