/*
 * Runs the game inside the test's process and plays it frame by frame through the engine's
 * pointer. Objects are looked up by path, handler or text, all through one search that prefers
 * what the pointer can reach. Each gesture is followed by a step, so the game sees a press and its
 * release in different frames. Options have to be set before the launch, which a process can do
 * once. Errors that the game logged and no test expected fail the test at its end.
 */
#include "support/game_test.h"

#include "engine/objects/placed.h"
#include "platform/read_file.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

using namespace engine;
namespace fs = std::filesystem;
using Filter = std::function<bool(const Object&)>;

fs::path buildFolder() {
    return platform::DataDirectory::programFolder().parent_path();
}

// Changes one key and keeps the others; a save that does not exist yet counts as an empty object.
void writeToSave(const fs::path& folder, const std::string& key, const nlohmann::json& value) {
    auto save = nlohmann::json::parse(platform::readFile(folder / "prefs.json").value_or("{}"));
    save[key] = value;
    std::ofstream(folder / "prefs.json") << save;
}

// The last name must be the object's own, and the others must occur among its ancestors in the
// same order. Levels in between may be left out, so "a/c" also fits the object a/b/c.
Filter atPath(std::string_view path) {
    return [names = split(path, '/')](const Object& object) {
        auto name = names.rbegin();
        if (object.name() != *name)
            return false;
        for (const Object* level = &object; level && name != names.rend(); level = level->parent())
            if (level->name() == *name)
                ++name;
        return name == names.rend();
    };
}

Filter boundTo(const std::string& binding) {
    return [binding](const Object& object) { return std::ranges::count(object.bindings(), binding) > 0; };
}

// The filter holds only a view of the text, so it must not outlive the caller's string.
Filter reading(std::string_view text) {
    return [text](const Object& object) {
        const Label* label = object.get<Label>();
        return label && label->text().find(text) != std::string::npos;
    };
}

// Climbs to the nearest object that has a hit area or a handler, so a label on a button is reached
// through the button.
std::optional<Vec2> reachThrough(const Object& object) {
    const Object* target = &object;
    while (!target->hitEnabled() && target->bindings().empty() && target->parent())
        target = target->parent();
    return Pointer::reach(*target);
}

// Later objects are drawn on top, so the last fit that the pointer can reach wins. If all fits are
// covered, the last one drawn is returned, which lets a caller still see that it is shown; null
// means that nothing fits.
Object* search(const Filter& fits) {
    Object* topmost = nullptr;
    Object* reachable = nullptr;
    for (const Placed& placed : drawingOrder()) {
        if (!fits(*placed.object))
            continue;
        topmost = placed.object;
        if (reachThrough(*topmost))
            reachable = topmost;
    }
    return reachable ? reachable : topmost;
}

Object& require(const Filter& fits, std::string_view description) {
    if (Object* found = search(fits))
        return *found;
    throw std::runtime_error(
        fmt::format("no shown object fits '{}' in {}", description, fmt::join(Scenes::names(), ", ")));
}

} // namespace

GameTest::GameTest() {
    options.saveDir = saveFolder_.path();
    options.extraData = buildFolder() / "test-data";
    // A fixed date, so that what depends on the day does not change from run to run.
    setDeviceTime("2026-03-10T12:00:00");
}

void GameTest::TearDown() {
    failOnLoggedErrors();
}

void GameTest::failOnLoggedErrors() {
    if (game_)
        for (const std::string& error : game_->happenings().errors)
            ADD_FAILURE() << "The game logged: " << error;
}

driver::HeadlessGame& GameTest::game() {
    if (!game_)
        throw std::logic_error("the game has not been booted");
    return *game_;
}

void GameTest::setHostTime(std::string_view time) {
    useHost();
    options.hostTime = timeAt(time);
    // A game that is already running has its host told directly; the option serves a launch still
    // to come.
    if (game_)
        game_->host().setTime(*options.hostTime);
}

void GameTest::setDeviceTime(std::string_view time) {
    options.engine.now = timeAt(time);
}

DateTime GameTest::timeAt(std::string_view time) {
    const auto parsed = DateTime::parse(time);
    if (!parsed)
        throw std::invalid_argument(fmt::format("'{}' is not a time", time));
    return *parsed;
}

void GameTest::preset(const std::string& key, int value) {
    writeToSave(options.saveDir, key, value);
}

void GameTest::preset(const std::string& key, const std::string& value) {
    writeToSave(options.saveDir, key, value);
}

// Plays in a forked child, so that this process can still launch the game afterwards. Only what
// the child leaves on the disk, such as the save, reaches the later run; changes to variables are
// lost with it.
void GameTest::earlierRun(const std::function<void()>& play) {
    if (game_)
        throw std::logic_error("an earlier run must come before this process boots the game");
    // Output still in the buffers would otherwise be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            play();
            close();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        // TearDown does not run in the child, so the logged errors are checked here.
        failOnLoggedErrors();
        std::fflush(nullptr);
        // Leaves without running destructors or exit handlers, since the fixture and the test
        // runner belong to the parent. It need not flush either, hence the line before. Failures
        // from before the fork count here too, as the child inherits them.
        std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = -1;
    // A status other than 0 covers a failing exit code as well as a child ended by a signal.
    if (child < 0 || ::waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("the earlier run failed");
}

void GameTest::launch() {
    // Static, so it holds across all fixtures in the process. It is set before the game is built,
    // so a launch that throws uses up the one chance too.
    static bool launched = false;
    if (std::exchange(launched, true))
        throw std::logic_error("the game boots once in a process: run tests through ctest, or one at a time");
    game_ = std::make_unique<driver::HeadlessGame>(options, machine);
}

void GameTest::boot() {
    launch();
    // The order matters, as find throws while the button is not shown. Being shown is not enough,
    // because something may still cover it.
    waitUntil([] { return isShown("btn_GameStart") && canReach(find("btn_GameStart")); });
    tap("btn_GameStart");
    waitForScene("Lobby");
}

void GameTest::bootScene(const std::string& name) {
    options.firstScene = name;
    launch();
    // No start-up comes to open the line.
    Host::openCallbacks();
    step();
}

// Time is counted in frames of the game, not by the clock on the wall. The condition is tested
// before the first step, so one that already holds costs no frame, and a limit of 0 still gives it
// one look.
void GameTest::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    for (int frames = 0; !condition(); ++frames) {
        if (frames >= mostSeconds * Time::framesPerSecond)
            throw std::runtime_error(
                fmt::format("waited {} s in vain in {}", mostSeconds, fmt::join(Scenes::names(), ", ")));
        step();
    }
}

void GameTest::waitForScene(const std::string& name) {
    // A scene can be loaded while LoadingHUD is still there, so that has to be gone too, unless it
    // is the very scene awaited.
    waitUntil([&] { return Scenes::isLoaded(name) && (name == "LoadingHUD" || !Scenes::isLoaded("LoadingHUD")); });
}

Object& GameTest::find(std::string_view path) {
    return require(atPath(path), path);
}

bool GameTest::isShown(std::string_view path) {
    return search(atPath(path)) != nullptr;
}

Object& GameTest::withHandler(const std::string& binding) {
    return require(boundTo(binding), binding);
}

Object& GameTest::withText(std::string_view text) {
    return require(reading(text), text);
}

bool GameTest::showsText(std::string_view text) {
    return search(reading(text)) != nullptr;
}

std::string GameTest::textOf(std::string_view path) {
    for (const Label* label : find(path).getAll<Label>())
        if (label->object().shown())
            return label->text();
    throw std::runtime_error(fmt::format("'{}' shows no label", path));
}

Vec2 GameTest::pointOn(const Object& object) {
    if (const auto point = reachThrough(object))
        return *point;
    // Names what lies in the way, so that the failure tells why the object could not be reached.
    const Object* cover = Pointer::hitAt(object.worldPosition());
    throw std::runtime_error(
        fmt::format("the pointer cannot reach {}; it meets {}", object.path(), cover ? cover->path() : "nothing"));
}

void GameTest::press(Vec2 point) {
    game().engine().press(point);
    step();
}

void GameTest::move(Vec2 point) {
    game().engine().move(point);
    step();
}

void GameTest::release() {
    game().engine().release();
    step();
}

void GameTest::tap(Vec2 point) {
    press(point);
    release();
}

void GameTest::click(const std::string& binding) {
    // A button that is still popping in would have moved from under the finger by the release.
    constexpr int patienceFrames = 5 * Time::framesPerSecond;
    // The button counts as still once its point moves less than this between two frames, which
    // takes at least one step. If it cannot be reached in between, the comparison starts anew.
    // When patience runs out the tap is tried all the same, and a missing button then throws.
    constexpr float stillness = 2;
    std::optional<Vec2> before;
    for (int frames = 0; frames < patienceFrames; ++frames) {
        const Object* button = search(boundTo(binding));
        const auto point = button ? Pointer::reach(*button) : std::nullopt;
        if (point && before && (*point - *before).length() < stillness)
            break;
        before = point;
        step();
    }
    tap(withHandler(binding));
}

void GameTest::drag(Vec2 from, Vec2 to) {
    press(from);
    slideAndRelease(from, to);
}

void GameTest::drag(const Object& from, const Object& to) {
    // The press runs a frame before the target is looked at again, so it is held by a Handle
    // rather than by the bare reference.
    const Handle<const Object> target = to;
    const Vec2 start = pointOn(from);
    press(start);
    // Only now: picking something up may be what opens the target's hit area.
    slideAndRelease(start, pointOn(*target));
}

// Moves in six equal parts, one frame each: from 0 to 60 it passes 10, 20, 30, 40 and 50. The last
// move lands on the end point itself, so the release happens there.
void GameTest::slideAndRelease(Vec2 from, Vec2 to) {
    constexpr int moves = 6;
    for (int done = 1; done <= moves; ++done)
        move(mix(from, to, static_cast<float>(done) / moves));
    release();
}

void GameTest::back() {
    game().engine().pressBack();
    step();
}

void GameTest::setFocus(bool focused) {
    game().engine().setFocus(focused);
    step();
}

void GameTest::hostCallback(const std::string& name, const std::string& text) {
    Host::post(name, text);
    step();
}

std::vector<std::string> GameTest::calls(std::string_view method) {
    std::vector<std::string> made;
    for (const platform::HostCall& call : game().happenings().calls)
        if (call.method == method)
            made.push_back(call.toJson());
    return made;
}

// Takes out every error that holds the text, so that TearDown does not fail on it, and fails if
// there was none. It has to come after the error was logged.
void GameTest::expectError(std::string_view text) {
    const auto holdsText = [text](const std::string& error) { return error.find(text) != std::string::npos; };
    EXPECT_GT(std::erase_if(game().happenings().errors, holdsText), 0U) << "No error holds: " << text;
}

void GameTest::shot(const std::string& name) {
    const fs::path folder = buildFolder() / "shots";
    fs::create_directories(folder);
    game().screenshot().save(folder / (name + ".png"));
}

} // namespace test
