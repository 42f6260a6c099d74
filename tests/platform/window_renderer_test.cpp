#include "support/game_test.h"

#include "platform/video/letterbox.h"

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

TEST(Letterbox, CentresTheCanvasInAWindowOfAnotherShape) {
    const Letterbox tall({667, 1001});
    EXPECT_EQ(tall.toPixel(engine::canvasRect.min), (Vec2{0, 688}));
    const Letterbox wide({3000, 1500});
    EXPECT_EQ(wide.toWorld({166, 0}), (Vec2{-667, 375}));
}

} // namespace
} // namespace platform
