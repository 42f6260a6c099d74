#include "game/foundation/player/challenge_state.h"

#include "game/foundation/ui/language.h"

namespace game {

std::string ChallengeState::ruleText(int rule) {
    return localized(str_targetTipe.at(rule), str_targetTipe_en.at(rule));
}

} // namespace game
