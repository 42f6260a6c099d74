/*
 * Looks up a line's first word in a table, runs that command on the game and returns what came of
 * it as one JSON object. Each command reads its own arguments, and a mistake thrown on the way
 * becomes an entry among the errors, while a FatalError passes on to the caller. The happenings
 * are emptied into every answer, so each tells only what is new since the last.
 */
#include "driver/commands.h"

#include "driver/arguments.h"
#include "driver/headless_game.h"
#include "driver/object_tree.h"
#include "engine/scenes/scenes.h"
#include "engine/services/app.h"
#include "engine/services/host.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace driver {
namespace {

using Json = nlohmann::ordered_json;

constexpr int restaurantCount = 6;
constexpr int levelsPerRestaurant = 40;

/// What a command works with.
struct Request {
    HeadlessGame& game;
    Arguments arguments;
    Json& answer;
};

// Input commands get one frame, so that the game can react before the answer is made. The others
// run their own frames or need none.
enum class Then { nothing, oneFrame };

struct Command {
    std::string_view name;
    Then then;
    void (*run)(Request& request);
};

void hostCallback(Request& request) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and rest() would swallow the name.
    const std::string name = request.arguments.word();
    engine::Host::post(name, request.arguments.rest());
}

void level(Request& request) {
    const int restaurant = request.arguments.integer(1, restaurantCount);
    const int number = request.arguments.integer(1, levelsPerRestaurant);
    // Commands count from 1 and startLevel() from 0, so "level 2 5" starts (1, 4).
    request.game.startLevel(restaurant - 1, number - 1);
}

void shot(Request& request) {
    const std::string file = request.arguments.rest();
    if (file.empty())
        throw std::invalid_argument("the file's name is missing");
    request.game.screenshot().save(file);
}

constexpr Command commands[] = {
    {"wait", Then::nothing, [](Request& r) { r.game.wait(r.arguments.seconds()); }},
    {"press", Then::oneFrame, [](Request& r) { r.game.engine().press(r.arguments.point()); }},
    {"move", Then::oneFrame, [](Request& r) { r.game.engine().move(r.arguments.point()); }},
    {"release", Then::oneFrame, [](Request& r) { r.game.engine().release(); }},
    {"back", Then::oneFrame, [](Request& r) { r.game.engine().pressBack(); }},
    {"focus", Then::oneFrame, [](Request& r) { r.game.engine().setFocus(r.arguments.integer(0, 1) == 1); }},
    {"host", Then::oneFrame, hostCallback},
    {"level", Then::nothing, level},
    {"autoplay", Then::nothing, [](Request& r) { r.game.autoplay(r.arguments.seconds()); }},
    {"tree", Then::nothing, [](Request& r) { r.answer["objects"] = describeShownObjects(); }},
    {"shot", Then::nothing, shot},
    {"quit", Then::nothing, [](Request&) { engine::App::quit(); }},
};

void carryOut(Request request) {
    const auto* command = std::ranges::find(commands, request.arguments.word(), &Command::name);
    if (command == std::end(commands))
        throw std::invalid_argument("unknown command");
    command->run(request);
    if (command->then == Then::oneFrame)
        request.game.step();
    // Only the command knows how many words it takes, so the check for surplus ones has to follow
    // it. By then the command has taken effect.
    request.arguments.end();
}

void report(const Happenings& happenings, Json& answer) {
    answer["scenes"] = engine::Scenes::names();
    answer["errors"] = happenings.errors;
    answer["calls"] = Json::array();
    for (const platform::HostCall& call : happenings.calls)
        answer["calls"].push_back(Json::parse(call.toJson()));
    answer["sounds"] = happenings.sounds;
}

} // namespace

std::string answer(HeadlessGame& game, std::string_view line) {
    Json json;
    try {
        carryOut({game, Arguments(line), json});
    } catch (const engine::FatalError&) {
        throw;
    } catch (const std::exception& mistake) {
        game.happenings().errors.push_back(fmt::format("{}: {}", line, mistake.what()));
    }
    // Closing comes before the report, so that what it adds to the happenings still gets into this
    // answer.
    if (game.engine().quitRequested())
        game.close();
    report(std::exchange(game.happenings(), {}), json);
    // An indent of -1 keeps the answer on one line. Invalid UTF-8, which an echoed command may
    // contain, is replaced instead of throwing outside the try block.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace driver
