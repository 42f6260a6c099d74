#include "game/level/customers/guest_control.h"

#include <algorithm>

namespace game {
namespace {

/// The seats, whose customers it puts in their drawing order every frame: those who leave first, then those who
/// come, then those who sit. It tells each whether someone is drawn in front of it.
class Crowd : public Component {
private:
    void update() override;
};

const Registered<Crowd> registered{"Crowd"};

/// From the back: who leaves, who comes, who sits.
enum class Depth { leaving, arriving, seated };

Depth depth(const GuestControl* guest) {
    if (guest->isLeaving())
        return Depth::leaving;
    return guest->isSeated() ? Depth::seated : Depth::arriving;
}

void Crowd::update() {
    std::vector<GuestControl*> figures;
    for (Object* seat : object().children())
        for (Object* figure : seat->children())
            if (auto* guest = figure->get<GuestControl>(); guest && !figure->doomed())
                figures.push_back(guest);
    std::ranges::stable_sort(figures, {}, depth);
    for (GuestControl* guest : figures)
        guest->object().parent()->moveToLast();

    for (auto behind = figures.begin(); behind != figures.end(); ++behind) {
        const Object& figure = (*behind)->object();
        (*behind)->setCovered(std::any_of(behind + 1, figures.end(), [&](const GuestControl* front) {
            return depth(front) > depth(*behind) &&
                   std::abs(front->object().worldPosition().x - figure.worldPosition().x) < figure.size().x;
        }));
    }
}

} // namespace
} // namespace game
