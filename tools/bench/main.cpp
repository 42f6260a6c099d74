// Measures the game against the floor: a bare window of the same size that draws one full-screen picture.
// Each measurement runs in a process of its own, so that none inherits another's memory or caches.

#include "driver/headless_game.h"
#include "game/foundation/data/game_data.h"
#include "game/foundation/player/game_bean.h"
#include "game/level/customers/guest_control.h"
#include "game/level/customers/guest_manager.h"
#include "game/level/screen/game_hud.h"
#include "platform/video/window_renderer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

constexpr int restaurantCount = 6;
// Counted from 0, as startLevel expects.
constexpr int lastLevel = 39;
constexpr std::size_t seatCount = 4;
/// Less than the quickest station takes, so that all are busy throughout.
constexpr int timedFrames = 100;
constexpr int startRounds = 5;

// Travels through a pipe as raw bytes, so it must stay free of pointers and of members that own
// memory. Each measurement fills only the fields it is about and leaves the others at 0.
struct Figures {
    double startSeconds = 0;
    double frameSeconds = 0;
    double megabytes = 0;
    double headlessSpeed = 0;
};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes a copy because it sorts. An even count gives the upper of the two middle values, index 50
// of 100; the list must not be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Times each frame separately, so that a few slow ones do not shift the result as they would shift
// a mean.
double medianSeconds(const std::function<void()>& frame) {
    std::vector<double> times;
    for (int i = 0; i < timedFrames; ++i) {
        const auto start = Clock::now();
        frame();
        times.push_back(secondsSince(start));
    }
    return median(times);
}

double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The first two numbers of statm are the total and the resident size in pages. With pages of
    // 4096 bytes, 25600 resident pages are 100 MB.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Forks, measures in the child and reads the result back through a pipe. The parent never opens a
// game or a window itself, so each child starts without one. Throws if no complete result arrives.
Figures inOwnProcess(const std::function<Figures()>& measure) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("cannot open a pipe");
    Figures figures;
    const pid_t child = fork();
    if (child == 0) {
        figures = measure();
        // _exit skips the exit handlers and the flushing of output buffers, both of which the
        // child has inherited from its parent.
        _exit(write(ends[1], &figures, sizeof figures) == sizeof figures ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // The parent must give up its own writing end before it reads: while that is open, a child
    // that died without writing would leave the read waiting for ever.
    close(ends[1]);
    // The four doubles are few enough to be written to the pipe in one piece, so a single read
    // suffices. End of file, also after a failed fork, gives 0 bytes and counts as a failure.
    const bool arrived = ::read(ends[0], &figures, sizeof figures) == sizeof figures;
    close(ends[0]);
    // Waits until the child is gone, so that measurements do not overlap and no finished process
    // is left behind.
    waitpid(child, nullptr, 0);
    if (!arrived)
        throw std::runtime_error("a measurement failed");
    return figures;
}

Figures measureFloor() {
    const auto start = Clock::now();
    const platform::DataDirectory data;
    platform::Typeface typeface(data.root());
    platform::Window window(platform::Window::Mode::offScreen);
    // Straight into the window, with nothing kept between frames, as a bare window draws.
    platform::WindowRenderer renderer(window, typeface, data.root(), platform::QuadBatch::Frames::drawnWhole);
    const std::string sheet = "art/loading/title.png";
    const Rect source{{8, 8}, Vec2{8, 8} + canvasSize};
    // The two lists of corners run opposite ways in y: the canvas minimum takes the source at (0,
    // 1), its maximum the source at (1, 0).
    const DrawList picture{
        Quad{.corners = {canvasRect.min, canvasRect.at({1, 0}), canvasRect.max, canvasRect.at({0, 1})},
             .source = {source.at({0, 1}), source.max, source.at({1, 0}), source.min},
             .sheet = &sheet,
             .blend = Blend::opaque}};
    const auto frame = [&] {
        renderer.draw(picture);
        window.finish();
    };
    // The first frame belongs to the start time, which is therefore comparable to measureStart,
    // where one draw ends the measurement too.
    frame();
    // Braced initialisers are evaluated in order: the start time is read before the timed frames
    // run, and the memory after them.
    return {
        .startSeconds = secondsSince(start), .frameSeconds = medianSeconds(frame), .megabytes = residentMegabytes()};
}

// Deletes the save folder first, so each measurement begins as a new player. Anything worth
// keeping has to lie outside that folder.
app::Options optionsFor(const std::filesystem::path& saveFolder) {
    std::filesystem::remove_all(saveFolder);
    app::Options options{.saveDir = saveFolder};
    options.engine.settings = {{"isShowGuide", "false"}, {"isUnlockAllLevel", "true"}};
    return options;
}

Figures measureStart(const std::filesystem::path& saveFolder) {
    // Prepared before the clock starts, so that deleting the old save is not timed.
    const app::Options options = optionsFor(saveFolder);
    const auto start = Clock::now();
    driver::HeadlessGame game(options, {.keepsSheets = true});
    while (!Scenes::isLoaded("LoadingHUD"))
        game.step();
    game.draw();
    return {.startSeconds = secondsSince(start)};
}

void startLastLevelFullyUpgraded(driver::HeadlessGame& game, int chapter) {
    // The shop data is absent until the game has loaded far enough. When measureGrowth calls this
    // again in the same game, the loop ends at once.
    while (GameBean::shopBeans.empty())
        game.step();
    // Upgrades are set before the level is started, so that it begins with them.
    for (const ShopUpgradeData& item : GameData::itemsOf(chapter))
        GameBean::getShopBean(chapter).shopUpgradeList_lv.at(item.key) = item.maxLevel;
    game.startLevel(chapter, lastLevel);
    do
        game.step();
    while (GameHUD::isPaused());
}

void fillTheSeats(driver::HeadlessGame& game, int chapter) {
    // Keeps the manager from running on its own while the seats are filled by hand below.
    GuestManager::instance->setEnabled(false);
    std::vector<GuestData::GuestWantFood> orders = GuestData(chapter, lastLevel).guestWantFood;
    // Puts the orders with the most foods first, and those of equal size in the level's order:
    // sizes 1, 3, 2, 3 become 3, 3, 2, 1. The seats thus get the largest orders of the level, and
    // at() throws if it has fewer than four.
    std::ranges::stable_sort(orders, std::greater{}, [](const auto& order) { return order.type.size(); });
    for (std::size_t seat = 0; seat < seatCount; ++seat)
        GuestManager::instance->admit(seat, orders.at(seat));
    while (!std::ranges::all_of(GuestManager::instance->guests(), &GuestControl::isSeated))
        game.step();
}

/// Taps everything in the kitchen often enough to fill its places and start its stations.
void startEveryStation(driver::HeadlessGame& game, int chapter) {
    constexpr int rounds = 4;
    const Object& kitchen = *Scenes::root().find(fmt::format("Game{}", chapter + 1));
    std::vector<Vec2> points;
    // Several components can sit on one object and give the same point, so each point is kept
    // once. Objects that no press can reach give none. The points are gathered before the first
    // tap and are not looked up again between rounds.
    for (const Component* component : kitchen.getAll<Component>())
        if (const auto point = Pointer::reach(component->object()); point && !std::ranges::count(points, *point))
            points.push_back(*point);
    for (int round = 0; round < rounds; ++round) {
        for (const Vec2 point : points) {
            game.engine().press(point);
            game.engine().release();
        }
        // Lets the game react to a whole round of taps before the next one.
        game.step();
    }
}

// The level must run before the seats are filled, and the stations start last, so that they are
// still busy during the timed frames.
Figures measureBusyKitchen(const std::filesystem::path& saveFolder, int chapter) {
    driver::HeadlessGame game(optionsFor(saveFolder), {.keepsSheets = true});
    startLastLevelFullyUpgraded(game, chapter);
    fillTheSeats(game, chapter);
    startEveryStation(game, chapter);
    game.wait(0.3); // for the bubbles
    const double frameSeconds = medianSeconds([&] {
        game.step();
        game.draw();
    });
    // Taken after the timing, so its cost is not in the frame time. It is saved beside the save
    // folder, which the next measurement deletes.
    game.screenshot().save(saveFolder.parent_path() / fmt::format("kitchen-{}.png", chapter + 1));
    return {.frameSeconds = frameSeconds, .megabytes = residentMegabytes()};
}

Figures measureHeadless(const std::filesystem::path& saveFolder, int chapter) {
    constexpr double longestLevelSeconds = 400;
    driver::HeadlessGame game(optionsFor(saveFolder));
    startLastLevelFullyUpgraded(game, chapter);
    const double gameStart = Time::elapsed();
    // std::clock counts the time this process spends on the processor, so waiting for other
    // programs does not lower the speed.
    const std::clock_t processorStart = std::clock();
    game.autoplay(longestLevelSeconds);
    const double processorSeconds = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    // The time played is read from the game's clock, as autoplay may return before its limit.
    return {.headlessSpeed = (Time::elapsed() - gameStart) / processorSeconds};
}

/// The memory gained over fifty level loads, once each restaurant has been seen twice.
Figures measureGrowth(const std::filesystem::path& saveFolder) {
    constexpr int loads = 50;
    driver::HeadlessGame game(optionsFor(saveFolder), {.keepsSheets = true});
    // Counting down ends every batch in the first restaurant, so that the same sheets are in memory.
    const auto megabytesAfter = [&game](int count) {
        // In the body `count` runs from one less than the argument down to 0. A batch of 12 thus
        // visits restaurants 5 to 0 twice, and one of 50 starts at 49 % 6 = 1.
        while (count-- > 0) {
            startLastLevelFullyUpgraded(game, count % restaurantCount);
            game.autoplay(10);
            game.draw();
            // Drops the record of what happened, which would otherwise pile up and count as
            // growth.
            game.happenings() = {};
        }
        return residentMegabytes();
    };
    // Has to be a statement of its own before the second batch, since both batches run in the same
    // game and the second builds on the first.
    const double warm = megabytesAfter(2 * restaurantCount);
    return {.megabytes = megabytesAfter(loads) - warm};
}

/// Prints the worst figures of the restaurants on standard output, and those of each on standard error.
void run(const std::vector<int>& chapters) {
    const auto saveFolder = platform::DataDirectory::programFolder().parent_path() / "bench" / "save";
    std::vector<double> startRatios;
    startRatios.reserve(startRounds);
    // Each ratio pairs a start with a floor measured right next to it, so a machine that slows
    // down over the rounds affects both sides.
    for (int round = 0; round < startRounds; ++round)
        startRatios.push_back(inOwnProcess([&] { return measureStart(saveFolder); }).startSeconds /
                              inOwnProcess(measureFloor).startSeconds);

    double frameRatio = 0;
    double extraMegabytes = 0;
    // Infinity lets the first restaurant's speed replace it, as the zeros above do for the maxima.
    // The worst case is the highest ratio and memory but the lowest speed.
    double speed = std::numeric_limits<double>::infinity();
    for (const int chapter : chapters) {
        // Measured anew for each restaurant, so that floor and kitchen are compared under similar
        // conditions.
        const Figures floor = inOwnProcess(measureFloor);
        const Figures busy = inOwnProcess([&] { return measureBusyKitchen(saveFolder, chapter); });
        const Figures headless = inOwnProcess([&] { return measureHeadless(saveFolder, chapter); });
        fmt::print(stderr, "restaurant {}: frame {:.2f} ms (floor {:.2f}), {:.0f} MB (floor {:.0f}), speed {:.0f}\n",
                   chapter + 1, busy.frameSeconds * 1000, floor.frameSeconds * 1000, busy.megabytes, floor.megabytes,
                   headless.headlessSpeed);
        frameRatio = std::max(frameRatio, busy.frameSeconds / floor.frameSeconds);
        extraMegabytes = std::max(extraMegabytes, busy.megabytes - floor.megabytes);
        speed = std::min(speed, headless.headlessSpeed);
    }
    fmt::print(stderr, "50 level loads: {:+.1f} MB\n",
               inOwnProcess([&] { return measureGrowth(saveFolder); }).megabytes);
    fmt::print("frame_vs_floor {:.2f}\nstart_vs_floor {:.2f}\nmemory_over_floor_mb {:.0f}\nheadless_speed {:.0f}\n",
               frameRatio, median(startRatios), extraMegabytes, speed);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> chapters;
    for (const char* argument : std::span(argv + 1, argv + argc))
        chapters.push_back(parseNumber<int>(argument).value_or(0) - 1);
    // Runs only when no argument was given, and then picks every restaurant.
    for (int chapter = 0; argc == 1 && chapter < restaurantCount; ++chapter)
        chapters.push_back(chapter);
    try {
        if (std::ranges::any_of(chapters, [](int chapter) { return chapter < 0 || chapter >= restaurantCount; }))
            throw std::invalid_argument("the arguments are restaurant numbers, from 1 to 6");
        run(chapters);
    } catch (const std::exception& error) {
        fmt::print(stderr, "marmaloo-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
