#include "driver/headless_game.h"

#include "engine/services/time.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/startup/load_level.h"
#include "game/level/screen/game_hud.h"
#include "game/lobby/popups/tips_manager.h"
#include "game/offers/challenge/activity_mananger.h"
#include "game/offers/market/market_control.h"
#include "platform/video/window_renderer.h"
#include "player/test_player.h"

#include <csignal>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace driver {
namespace {

volatile std::sig_atomic_t interrupted = 0;

/// Past these the game is stuck.
constexpr int mostLoadingFrames = 60 * engine::Time::framesPerSecond;

/// These panels outlive their scene. They cover every way out of it, so a player never takes one into a level.
void dismissOffers() {
    game::TipsManager::instance->hidePanels();
    while (game::MarketControl::instance->MarktingCanvas->active())
        if (!game::MarketControl::closeTopWindow())
            break;
    // The driver's levels are the restaurants' own, also when it is asked for one in a challenge level.
    game::ActivityMananger::instance->closePanels();
    game::ActivityMananger::isPlayActivityMode = false;
}

/// The clouds lead to a restaurant screen, which a level started behind them would never see.
bool isCloudShown() {
    return game::TipsManager::instance && game::TipsManager::instance->isCloudShown();
}

} // namespace

/// Stands in for the desktop, and notes what the game asks of it.
class HeadlessGame::Recorder final : public engine::System, public engine::SoundOutput, public engine::Tracked {
public:
    Recorder(Machine machine, Happenings& happenings) : machine_(std::move(machine)), happenings_(happenings) {
        engine::Log::message().add(this, &Recorder::noteMessage);
    }

    engine::Vec2 screenSize() override { return machine_.screenSize; }
    std::string locale() override { return machine_.locale; }
    void openUrl(const std::string& url) override { happenings_.urls.push_back(url); }

    void play(int, const engine::AudioClip& clip, const engine::Playback&) override {
        happenings_.sounds.push_back(clip.name);
    }
    void prepare(const std::vector<engine::AudioClip>&) override {}
    void adjust(int, const engine::Playback&) override {}
    void setPaused(int, bool) override {}
    void stop(int) override {}

private:
    void noteMessage(engine::LogKind kind, const std::string& text) {
        if (kind == engine::LogKind::error || kind == engine::LogKind::exception)
            happenings_.errors.push_back(text);
    }

    Machine machine_;
    Happenings& happenings_;
};

struct HeadlessGame::Screen {
    Screen(platform::Typeface& typeface, const std::filesystem::path& dataFolder)
        : renderer(window, typeface, dataFolder) {}

    platform::Window window{platform::Window::Mode::offScreen};
    platform::WindowRenderer renderer;
};

HeadlessGame::HeadlessGame(const app::Options& options, const Machine& machine)
    : recorder_(std::make_unique<Recorder>(machine, happenings_)), data_(options.extraData), typeface_(data_.root()),
      screen_(machine.keepsSheets ? std::make_unique<Screen>(typeface_, data_.root()) : nullptr),
      run_(options, {.data = data_,
                     .font = typeface_,
                     .system = *recorder_,
                     .renderer = screen_ ? &screen_->renderer : nullptr,
                     .sound = recorder_.get(),
                     .onHostCall = [this](const platform::HostCall& call) { happenings_.calls.push_back(call); }}) {}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::interrupt() {
    interrupted = 1;
}

bool HeadlessGame::isOver() {
    return interrupted || engine().quitRequested();
}

void HeadlessGame::step(std::int64_t frames) {
    for (; frames > 0 && !isOver(); --frames)
        run_.step();
}

void HeadlessGame::wait(double seconds) {
    step(std::llround(seconds * engine::Time::framesPerSecond));
}

void HeadlessGame::startLevel(int chapter, int level) {
    finishLoading(); // of the lobby, when the game has only just started
    dismissOffers();
    game::GameBean::setSelectLevel(chapter, level);
    game::LoadLevel::loadSelectedLevel();
    step();
    finishLoading();
    waitForPlay();
}

// The level's target stands over it at first, and takes the presses that come meanwhile.
void HeadlessGame::waitForPlay() {
    for (int frames = 0; frames < mostLoadingFrames; ++frames, step())
        if (!game::GameHUD::isPaused())
            return;
    throw std::runtime_error("the level does not begin");
}

void HeadlessGame::finishLoading() {
    using game::LoadLevel;
    for (int frames = 0; frames < mostLoadingFrames; ++frames) {
        const bool hasArrived = !LoadLevel::sceneName.empty() && engine::Scenes::isLoaded(LoadLevel::sceneName);
        if (hasArrived && !LoadLevel::isMoving() && !isCloudShown())
            return;
        pressStartOnTitle();
        step();
    }
    throw std::runtime_error(fmt::format("the scene {} does not load", LoadLevel::sceneName));
}

void HeadlessGame::pressStartOnTitle() {
    const engine::Object* start = engine::Scenes::root().find("btn_GameStart");
    if (const auto point = start ? engine::Pointer::reach(*start) : std::nullopt)
        player::Hand(engine(), [this] { step(); }).tap(*point);
}

void HeadlessGame::autoplay(double seconds) {
    const auto stepUnlessOver = [this] {
        if (isOver())
            throw std::runtime_error("the game has been closed");
        step();
    };
    player::TestPlayer(engine(), stepUnlessOver).play(seconds);
}

std::optional<std::string> HeadlessGame::close() {
    if (!std::exchange(closed_, true))
        lostOnClosing_ = run_.close();
    return lostOnClosing_;
}

platform::Bitmap HeadlessGame::screenshot() {
    draw();
    return screen_->window.capture();
}

void HeadlessGame::draw() {
#ifdef __SANITIZE_ADDRESS__
    // Mesa keeps a few blocks for good, which look like leaks once it has been unloaded.
    const __lsan::ScopedDisabler ignoreLeaks;
#endif
    if (!screen_)
        screen_ = std::make_unique<Screen>(typeface_, data_.root());
    engine::DrawList picture;
    engine().draw(picture);
    screen_->renderer.draw(picture);
    screen_->window.finish();
}

} // namespace driver
