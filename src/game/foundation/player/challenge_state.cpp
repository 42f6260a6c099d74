/*
 * Saves and restores the challenge's progress and the days' rewards, and turns a won path into a
 * claimable reward. The path's numbers and flags go through a saved group, while the rewards are
 * one JSON list under their own key. Both work directly on the static fields of `ChallengeState`.
 */
#include "game/foundation/player/challenge_state.h"

#include "game/foundation/player/saved_group.h"
#include "game/foundation/player/saved_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {
namespace {

constexpr int lastDay = ChallengeState::dayCount - 1;
constexpr const char* prefs_awardeState = "awardeState_dwj";

SavedGroup progressGroup() {
    return SavedGroup()
        .number("progress_index_dwj", ChallengeState::progress_index, {0, lastDay})
        .number("progress_chapter_dwj", ChallengeState::progress_chapter, {0, lastDay})
        .number("progress_level_dwj", ChallengeState::progress_level, {0, ChallengeState::levelsPerDay})
        .flag("isGetAwarde_dwj", ChallengeState::isGetAwarde)
        .flag("isJoinGame_dwj", ChallengeState::isJoinGame);
}

void writeAwardStates() {
    SavedJson::write(prefs_awardeState, ChallengeState::awardeState);
}

} // namespace

std::string ChallengeState::ruleText(int rule) {
    return std::string(str_targetTipe.at(rule));
}

// Acts only on a day still marked `playing`, so repeated calls change nothing and a claimed reward
// does not become claimable again.
void ChallengeState::unlockAwarde() {
    if (isPathWon() && getAwardeState() == AwardState::playing)
        setAwardeState(AwardState::claimable);
}

void ChallengeState::readActivityData() {
    progressGroup().read();
    const SavedJson document = SavedJson::read(prefs_awardeState);
    // The transform has no bound of its own on `awardeState`, so the count asked for must match
    // that array's size.
    std::ranges::transform(document.elements(dayCount), awardeState.begin(),
                           [](const SavedJson& day) { return day.state(AwardState::playing, AwardState::claimed); });
    if (document.wasMended())
        writeAwardStates();
}

void ChallengeState::saveActivityData() {
    writeAwardStates();
    progressGroup().write();
}

} // namespace game
