#include "game/foundation/startup/load_level.h"
#include "game/prelude.h"

namespace game {
namespace {

/// All there is in the first scene: it lets one frame reach the window before the game's data is loaded.
class Bootstrap : public Component {
    void start() override { startRoutine(handOver()); }

    static Routine handOver() {
        co_await endOfFrame();
        LoadLevel::loadNewScene("Start");
    }
};

const Registered<Bootstrap> registered{"Bootstrap"};

} // namespace
} // namespace game
