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

/// Upright quads cut at the edge of a change are sampled with other roundings, which may move a channel by a step or
/// two, and no more.
constexpr int roundingSteps = 2;

/// Draws the list where it changed, then whole, and fails at the first pixel that differs by more than rounding.
void expectChangesLookWhole(WindowRenderer& renderer, const Window& window, const engine::DrawList& list, int frame) {
    const Bitmap changes = window.capture();
    renderer.forgetLastFrame();
    renderer.draw(list);
    const Bitmap whole = window.capture();
    const auto farApart = [](const Bitmap::Pixel& a, const Bitmap::Pixel& b) {
        return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)}) >
               roundingSteps;
    };
    const auto [first, _] = std::ranges::mismatch(changes.pixels(), whole.pixels(), std::not_fn(farApart));
    EXPECT_EQ(first, changes.pixels().end())
        << "frame " << frame << ", pixel " << first - changes.pixels().begin() << " of a row of " << whole.width();
}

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
// food being dragged, each must look as it does when drawn whole.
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
    int frame = 0;
    engine::DrawList list;
    const auto drawAndCompare = [&] {
        game().step();
        game().engine().draw(list);
        renderer.draw(list);
        if (++frame % comparedEvery == 0)
            expectChangesLookWhole(renderer, window, list, frame);
    };
    player::TestPlayer(game().engine(), drawAndCompare).play(12);
}

engine::Quad square(Vec2 centre, float half, float angle, engine::Color color, engine::Blend blend) {
    const Vec2 x{std::cos(angle) * half, std::sin(angle) * half};
    const Vec2 y{-x.y, x.x};
    return {
        .corners = {centre - x + y, centre + x + y, centre + x - y, centre - x - y}, .color = color, .blend = blend};
}

// Slanted, translucent and added quads lie still while others move and turn over them, and once so much text comes
// that the letters' sheet is drawn afresh in the middle of a frame.
TEST(KeptFrames, StillSlantedQuadsAndAFullSheetOfLettersLookAsTheFrameDrawnWhole) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler ignoreLeaks;
#endif
    const DataDirectory data;
    Typeface typeface(data.root());
    Window window(Window::Mode::offScreen);
    WindowRenderer renderer(window, typeface, data.root());
    constexpr int frames = 45;
    constexpr int crowdedFrame = 30;
    for (int frame = 0; frame < frames; ++frame) {
        const auto time = static_cast<float>(frame);
        engine::DrawList list{square({}, 700, 0, {0.2F, 0.3F, 0.4F, 1}, engine::Blend::opaque)};
        for (int i = 0; i < 40; ++i)
            list.emplace_back(square({-600.0F + 30 * i, 100.0F + (i % 5) * 37}, 40.0F + i % 7, 0.1F + i * 0.37F,
                                     {0.9F, 0.5F * (i % 3), 0.3F, 0.6F},
                                     i % 4 == 0 ? engine::Blend::additive : engine::Blend::normal));
        // A dot passes over one corner of a large slanted square.
        list.emplace_back(square({300, -250}, 120, 0.6F, {1, 0.2F, 0.2F, 0.5F}, engine::Blend::normal));
        list.emplace_back(square({150 + 6 * time, -160}, 8, 0, {1, 1, 1, 0.8F}, engine::Blend::normal));
        for (int i = 0; i < 10; ++i) {
            list.emplace_back(square({-600.0F + 120 * i + 7.3F * time, -150.0F + 3.1F * time}, 9.7F, 0, {1, 1, 1, 0.5F},
                                     engine::Blend::normal));
            list.emplace_back(square({-600.0F + 120 * i + 5.3F * time, 150.0F - 2.1F * time}, 25, 0.7F + time * 0.05F,
                                     {0, 1, 0, 0.7F}, engine::Blend::normal));
        }
        for (int row = 0; row < (frame == crowdedFrame ? 24 : 1); ++row) {
            engine::TextLine line{
                .text = U"Score", .size = frame == crowdedFrame ? 60.0F + row : 30, .color = {1, 1, 0, 1}};
            for (char32_t letter = U'A'; frame == crowdedFrame && letter <= U'z'; ++letter)
                line.text += letter;
            line.transform.origin = {-650, 350.0F - row * 30};
            list.emplace_back(line);
        }
        renderer.draw(list);
        if (frame % 3 == 2 || frame == crowdedFrame)
            expectChangesLookWhole(renderer, window, list, frame);
    }
}

TEST(Letterbox, CentresTheCanvasInAWindowOfAnotherShape) {
    const Letterbox tall({667, 1001});
    EXPECT_EQ(tall.toPixel(engine::canvasRect.min), (Vec2{0, 688}));
    const Letterbox wide({3000, 1500});
    EXPECT_EQ(wide.toWorld({166, 0}), (Vec2{-667, 375}));
}

} // namespace
} // namespace platform
