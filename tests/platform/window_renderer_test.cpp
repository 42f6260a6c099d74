#include "support/game_test.h"

#include "platform/video/letterbox.h"
#include "platform/video/window_renderer.h"
#include "player/test_player.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {

using engine::Vec2;
using WindowRendererTest = test::GameTest;

TEST_F(WindowRendererTest, BlendsClipsAndOutlines) {
    const struct {
        const char* what;
        Vec2 point;
        int red, green, blue;
    } swatches[] = {
        {"backdrop's corner", {-667, 375}, 64, 128, 64},
        {"tint", {-500, 0}, 255, 0, 0},
        {"half transparent", {-400, 0}, 160, 64, 32},
        {"additive", {-300, 0}, 128, 128, 128},
        {"grey", {-200, 0}, 169, 169, 169},
        {"inside the clip", {19, 219}, 0, 0, 255},
        {"above the clip", {19, 221}, 64, 128, 64},
        {"beside the clip", {21, 219}, 64, 128, 64},
        {"letter", {300, 18}, 255, 255, 255},
        {"outline", {300, 1}, 0, 0, 0},
    };
    bootScene("Swatches");
    const Bitmap picture = game().screenshot();
    for (const auto& swatch : swatches) {
        const Vec2 at = engine::worldToScreen(swatch.point);
        const Bitmap::Pixel pixel = picture.row(at.y)[at.x];
        EXPECT_NEAR(pixel.red, swatch.red, 3) << swatch.what;
        EXPECT_NEAR(pixel.green, swatch.green, 3) << swatch.what;
        EXPECT_NEAR(pixel.blue, swatch.blue, 3) << swatch.what;
    }
}

// A frame is drawn again only where its quads changed: through a busy level, with customers coming and going and
// food being dragged, each must look as it does when drawn whole. Upright quads cut at the edge of a change are sampled
// with other roundings, which may move a channel by a step or two, and no more.
TEST_F(WindowRendererTest, AFrameDrawnWhereItChangedLooksAsOneDrawnWhole) {
#ifdef __SANITIZE_ADDRESS__
    // Mesa keeps a few blocks for good, which look like leaks once it has been unloaded.
    const __lsan::ScopedDisabler ignoreLeaks;
#endif
    set("isShowGuide", "false");
    set("isUnlockAllLevel", "true");
    boot();
    const DataDirectory data;
    Typeface typeface(data.root());
    Window window(Window::Mode::offScreen);
    WindowRenderer renderer(window, typeface, data.root());
    game().startLevel(0, 20);

    constexpr int comparedEvery = 5;
    constexpr int roundingSteps = 2;
    int frame = 0;
    engine::DrawList list;
    const auto drawAndCompare = [&] {
        game().step();
        game().engine().draw(list);
        renderer.draw(list);
        if (++frame % comparedEvery != 0)
            return;
        const Bitmap changes = window.capture();
        renderer.forgetLastFrame();
        renderer.draw(list);
        const Bitmap whole = window.capture();
        const auto farApart = [](const Bitmap::Pixel& a, const Bitmap::Pixel& b) {
            return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)}) >
                   roundingSteps;
        };
        const auto [first, _] = std::ranges::mismatch(changes.pixels(), whole.pixels(), std::not_fn(farApart));
        ASSERT_EQ(first, changes.pixels().end())
            << "frame " << frame << ", pixel " << first - changes.pixels().begin() << " of a row of " << whole.width();
    };
    player::TestPlayer(game().engine(), drawAndCompare).play(12);
}

TEST(Letterbox, CentresTheCanvasInAWindowOfAnotherShape) {
    const Letterbox tall({667, 1001});
    EXPECT_EQ(tall.toPixel(engine::canvasRect.min), (Vec2{0, 688}));
    const Letterbox wide({3000, 1500});
    EXPECT_EQ(wide.toWorld({166, 0}), (Vec2{-667, 375}));
}

} // namespace
} // namespace platform
