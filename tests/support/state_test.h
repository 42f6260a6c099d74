#pragma once

#include "game/foundation/player/game_bean.h"
#include "platform/read_file.h"
#include "support/game_test.h"

#include <nlohmann/json.hpp>

namespace test {

/// For tests of the player's state and the services around it, which need no more than the first loading screen.
class StateTest : public GameTest {
protected:
    using Json = nlohmann::ordered_json;

    /// Starts the game and runs it until the tables and the save have been read.
    void start() {
        launch();
        waitForScene("LoadingHUD");
    }

    /// A file of the save folder; null when there is none.
    Json saveFile(const std::string& name = "prefs.json") const {
        return Json::parse(platform::readFile(options.saveDir / name).value_or("null"));
    }
    /// The JSON document that the running game has stored under a key.
    static Json storedDocument(const std::string& key) { return Json::parse(engine::Prefs::getString(key)); }
};

} // namespace test
