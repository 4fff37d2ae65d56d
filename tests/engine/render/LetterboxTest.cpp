// LetterboxTest.cpp: fitting the portrait screen into windows, and window points back.
#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

using namespace engine;

namespace {
const Vec2 kLogical{720, 1280};
}

TEST(Letterbox, FitsTheScreenCentredWithBarsOnTheSpareSides) {
    struct Case {
        Vec2 window;
        Rect viewport;
        float scale;
    };
    // The scale is the smaller of the two ratios. For 1920 x 1080 these are 2.667 and 0.84375, so
    // the picture is 720 * 0.84375 = 607.5 wide. The bar would be 656.25, but the offset is
    // expected as the whole pixel 656, while the width keeps its fraction.
    const Case cases[] = {
        {{720, 1280}, {0, 0, 720, 1280}, 1},
        {{360, 640}, {0, 0, 360, 640}, 0.5f},
        {{1000, 1280}, {140, 0, 720, 1280}, 1},  // wider: bars left and right
        {{720, 1600}, {0, 160, 720, 1280}, 1},   // taller: bars above and below
        {{1920, 1080}, {656, 0, 607.5f, 1080}, 0.84375f},
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::Fit(c.window, kLogical);
        EXPECT_NEAR(box.scale, c.scale, 1e-5f) << c.window.x << " x " << c.window.y;
        EXPECT_NEAR(box.viewport.x, c.viewport.x, 1e-3f);
        EXPECT_NEAR(box.viewport.y, c.viewport.y, 1e-3f);
        EXPECT_NEAR(box.viewport.w, c.viewport.w, 1e-3f);
        EXPECT_NEAR(box.viewport.h, c.viewport.h, 1e-3f);
    }
}

TEST(Letterbox, WindowPointsBecomeScreenPointsWithYUpAndBarsHeldAtTheEdge) {
    const Letterbox box =
        Letterbox::Fit({1000, 640}, kLogical);  // scale 0.5, bars of 320 each side
    struct Case {
        Vec2 window, screen;
    };
    // On the left bar, (10 - 320) / 0.5 = -620 is held at 0, while y is still converted: 1280 -
    // 320 / 0.5 = 640.
    const Case cases[] = {
        {{320, 0}, {0, 1280}},     // top-left of the picture
        {{500, 320}, {360, 640}},  // centre
        {{680, 640}, {720, 0}},    // bottom-right
        {{10, 320}, {0, 640}},     // on the left bar
    };
    for (const Case& c : cases) {
        const Vec2 s = box.WindowToScreen(c.window, kLogical);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    }
}

TEST(Letterbox, TheWindowOpensAtMostAtEightyFivePercentOfTheDisplayHeight) {
    // 1440 * 0.85 = 1224 is less than 1280, so the scale is 0.95625 and the width of 688.5 is
    // rounded to 689.
    EXPECT_EQ(InitialWindowSize(kLogical, {2560, 1440}, 0.85f), (Vec2{689, 1224}));
    // 85 percent of 2160 is 1836, more than the screen needs.
    EXPECT_EQ(InitialWindowSize(kLogical, {3840, 2160}, 0.85f), (Vec2{720, 1280}))
        << "never enlarged";
    EXPECT_EQ(InitialWindowSize(kLogical, {0, 0}, 0.85f), (Vec2{720, 1280})) << "unknown display";
}
