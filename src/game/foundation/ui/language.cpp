/*
 * Chooses between two texts by the language `GameBean` reports at the moment of the call, and puts
 * a number into a pattern through `replaceAll`.
 */
#include "game/foundation/ui/language.h"

#include "game/foundation/player/game_bean.h"
#include "game/prelude.h"

namespace game {

std::string localized(std::string_view chinese, std::string_view english) {
    return std::string(GameBean::isEnglish() ? english : chinese);
}

std::string fillIn(std::string_view pattern, std::string_view placeholder, int number) {
    return replaceAll(std::string(pattern), placeholder, std::to_string(number));
}

} // namespace game
