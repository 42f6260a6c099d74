/*
 * Draws the progress through a challenge day from one number, the index of the level that is next.
 * `show` sets the whole path afresh, and `pointBack` and `greyOut` then alter single parts of it,
 * so they have to be called after it.
 */
#include "game/level/screen/challenge_path.h"

namespace game {
namespace {

const Registered<ChallengePath> registered{"ChallengePath"};

// With `level` 2, stops 0 and 1 play "idle2", stop 2 "select", and stops 3 and 4 "idle1".
const char* clipOf(int stop, int level) {
    if (stop == level)
        return "select";
    return stop > level ? "idle1" : "idle2";
}

} // namespace

void ChallengePath::describe(Schema& schema) {
    schema.field("osso_levelList", osso_levelList);
    schema.field("i_pointTaizi", i_pointTaizi);
    schema.field("i_arrow", i_arrow);
    schema.field("spx_arrow", spx_arrow);
}

void ChallengePath::wake() {
    for (std::size_t stop = 0; stop < osso_levelList.size(); ++stop)
        osso_levelList.at(stop)->setSkin(fmt::format("level{}", stop + 1));
}

void ChallengePath::show(int level) {
    for (int stop = 0; stop < std::ssize(osso_levelList); ++stop) {
        osso_levelList.at(stop)->play(clipOf(stop, level));
        osso_levelList.at(stop)->object().setGrey(false);
        // A mark stays once it is up, also when the path starts again.
        if (stop < level)
            i_pointTaizi.at(stop)->show();
    }
    // With all levels won, `level` equals the number of stops. There is no mark at that index, so
    // the arrow is hidden and not placed.
    const bool isUnderWay = level < std::ssize(osso_levelList);
    i_arrow->object().setActive(isUnderWay);
    if (isUnderWay)
        placeArrow(level, spx_arrow.front());
}

void ChallengePath::pointBack() {
    placeArrow(0, spx_arrow.back());
}

void ChallengePath::greyOut(int level) {
    osso_levelList.at(level)->object().setGrey(true);
}

void ChallengePath::placeArrow(int level, Sprite picture) {
    i_arrow->setSprite(picture);
    Object& arrow = i_arrow->object();
    // Only x is taken from the mark; the arrow keeps its own height.
    arrow.setPosition({i_pointTaizi.at(level)->position().x, arrow.position().y});
}

} // namespace game
