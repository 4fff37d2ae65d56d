// FrameTest.cpp: pixels of headless frames of tiny hand-made scenes.
#include <gtest/gtest.h>

#include "engine/render/Animation.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/support/render_scene.h"

using namespace engine;
using slipway::testing::kBackground;
using slipway::testing::kBlue;
using slipway::testing::kGreen;
using slipway::testing::kRed;
using slipway::testing::Near;
using slipway::testing::RenderScene;

namespace {
// Half of the 720 x 1280 frame each way: 720 / 2 and 1280 / 2.
constexpr float kCx = 360, kCy = 640;  // the screen's centre
// The orthographic size is half the visible height, so 1280 pixels show 2 * 5 = 10 units, which
// makes 128 pixels a unit. A change of the camera's size or of the frame's height changes this
// number too.
constexpr float kUnit = 128;           // pixels per world unit with an orthographic size of 5
}  // namespace

TEST(RenderFrame, ASquareSpriteCoversItsCellAndNothingElse) {
    RenderScene scene;
    scene.Sprite({0, 0, 0}, 2, kRed);
    scene.Draw();
    EXPECT_TRUE(Near(scene.PixelAt(kCx, kCy), kRed));
    // A side of 2 reaches one unit, 128 pixels, from the centre, so the edge lies at x = 488. The
    // probes at 486 and 490 stay two pixels clear of it on either side and do not depend on how
    // the edge itself is rounded.
    EXPECT_TRUE(
        Near(scene.PixelAt(kCx + kUnit - 2, kCy + kUnit - 2), kRed));  // just inside its corner
    EXPECT_TRUE(Near(scene.PixelAt(kCx + kUnit + 2, kCy), kBackground));
    EXPECT_TRUE(Near(scene.PixelAt(2, 2), kBackground));
    // The last pixel of the frame, so a fill that runs past the far end of a row or column shows
    // here.
    EXPECT_TRUE(Near(scene.PixelAt(719, 1279), kBackground));
}

TEST(RenderFrame, TheCameraPositionShiftsTheWorld) {
    RenderScene scene;
    // Camera and sprite share x = 1, so the sprite lands in the middle of the screen. If the
    // camera's position were ignored, the sprite would be centred at x = 488 and both checks below
    // would fail.
    scene.camera->transform().SetLocalPosition({1, 0, -10});
    scene.Sprite({1, 0, 0}, 1, kRed);
    scene.Draw();
    EXPECT_TRUE(Near(scene.PixelAt(kCx, kCy), kRed));
    EXPECT_TRUE(Near(scene.PixelAt(kCx + kUnit, kCy), kBackground));
}

TEST(RenderFrame, ACircleLeavesItsBoundingCornersAndRoundedSquaresTheirTips) {
    RenderScene scene;
    scene.Sprite({-1.5f, 0, 0}, 2, kRed, SpriteShape::Circle);
    scene.Sprite({1.5f, 0, 0}, 2, kGreen, SpriteShape::RoundedSquare);
    scene.Draw();
    // The shapes are centred at x = 168 and x = 552 and reach 128 pixels each way, so they do not
    // touch and each probe concerns one shape only.
    const float left = kCx - 1.5f * kUnit, right = kCx + 1.5f * kUnit;
    EXPECT_TRUE(Near(scene.PixelAt(left, kCy), kRed));
    EXPECT_TRUE(Near(scene.PixelAt(left + 0.95f * kUnit, kCy), kRed));  // inside on the axis
    // The point (0.9, 0.9) is about 1.27 radii from the centre: outside the circle, yet inside the
    // 2 x 2 square around it. A circle drawn as a plain square would be red here.
    EXPECT_TRUE(
        Near(scene.PixelAt(left + 0.9f * kUnit, kCy + 0.9f * kUnit), kBackground));  // corner
    // This point is near the right side but well below the corner, where the side is still
    // straight. The next one, at 0.98 both ways, lies in the tip that the rounding cuts off.
    EXPECT_TRUE(Near(scene.PixelAt(right + 0.9f * kUnit, kCy + 0.5f * kUnit), kGreen));
    EXPECT_TRUE(Near(scene.PixelAt(right + 0.98f * kUnit, kCy + 0.98f * kUnit), kBackground));
}

TEST(RenderFrame, ARotatedSquareTurnsCounterClockwise) {
    RenderScene scene;
    // A long bar turned by 30 degrees: its right end rises, its left end falls.
    auto bar = scene.Sprite({0, 0, 0}, 1, kRed);
    // The scale makes the unit square a bar of 512 x 64 pixels, so its half length is 256 and its
    // half thickness 32.
    bar->transform().SetLocalScale({4, 0.5f, 1});
    bar->transform().SetLocalEulerAngles({0, 0, 30});
    scene.Draw();
    // A point 192 pixels along the bar, inside its half length. Turned by 30 degrees it lies at
    // 192 * cos 30 = 166 across and 192 * sin 30 = 96 up.
    const float along = 1.5f * kUnit;
    const float dx = along * 0.866f, dy = along * 0.5f;
    EXPECT_TRUE(Near(scene.PixelAt(kCx + dx, kCy + dy), kRed));
    EXPECT_TRUE(Near(scene.PixelAt(kCx - dx, kCy - dy), kRed));
    // The mirrored point would be red if the bar turned clockwise.
    EXPECT_TRUE(Near(scene.PixelAt(kCx + dx, kCy - dy), kBackground));
    // An unturned bar would cover this point. It is 192 * sin 30 = 96 pixels away from the turned
    // bar's axis, beyond the half thickness of 32.
    EXPECT_TRUE(Near(scene.PixelAt(kCx + along, kCy), kBackground));
}

TEST(RenderFrame, DepthOrderPutsHigherSortingOrderThenNearerZThenLaterOnTop) {
    struct Case {
        const char* why;
        float firstZ, secondZ;
        int firstOrder, secondOrder;
        Color top;
    };
    // Red is created first in each case, so a red top can only come from z or from the sorting
    // order. In the last two cases z argues for the other sprite, which shows that the sorting
    // order is compared before it.
    const Case cases[] = {
        {"same depth: the later one", 0, 0, 0, 0, kGreen},
        {"smaller z is nearer", -1, 0, 0, 0, kRed},
        {"larger z is further", 1, 0, 0, 0, kGreen},
        {"sorting order beats z", 0, -5, 1, 0, kRed},
        {"lower sorting order stays below", -5, 0, -1, 0, kGreen},
    };
    for (const Case& c : cases) {
        RenderScene scene;
        scene.Sprite({0, 0, c.firstZ}, 2, kRed, SpriteShape::Square, c.firstOrder);
        scene.Sprite({0, 0, c.secondZ}, 2, kGreen, SpriteShape::Square, c.secondOrder);
        scene.Draw();
        EXPECT_TRUE(Near(scene.PixelAt(kCx, kCy), c.top)) << c.why;
    }
}

TEST(RenderFrame, AnAnimationAlphaFadesTheObjectAndItsChildren) {
    RenderScene scene;
    auto parent = scene.engine.CreateObject("Fader");
    auto fade = parent->AddComponent<Animation>();
    // The last list holds 0 at both its ends, so the fade is 0 wherever in the clip the frame is
    // drawn.
    fade->AddClip({"out", 1, false, {}, {}, {{0, 0.0f}, {1, 0.0f}}});
    auto child = scene.Sprite({0, 0, 0}, 2, kRed);
    // The sprite has no Animation of its own. Only the alpha handed down from its parent can hide
    // it.
    child->sceneObject().SetParent(parent);
    ASSERT_TRUE(fade->Play("out"));
    scene.Draw();
    EXPECT_TRUE(Near(scene.PixelAt(kCx, kCy), kBackground));

    fade->SetAlpha(0.5f);
    scene.Draw();
    const Color half{0.55f, 0.1f, 0.2f, 1};  // red halfway over the background
    EXPECT_TRUE(Near(scene.PixelAt(kCx, kCy), half));
}

TEST(RenderFrame, ParticlesAreDrawnWhileTheyLive) {
    RenderScene scene;
    auto burst = scene.engine.CreateObject("Burst");
    auto effect = burst->AddComponent<ParticleEffect>();
    effect->count = 1;
    effect->speed = 0;
    // Equal sizes and an end alpha of 1 take away shrinking and fading, and a speed of 0 holds the
    // particle in place, so its age cannot change the probed pixel.
    effect->size = effect->endSize = 1;
    effect->endAlpha = 1;
    effect->startColor = kBlue;
    // The burst is fired by the component's start handler, which needs a frame to run. Without
    // this line there would be no particle to draw.
    scene.engine.Frame(1 / 60.0f);
    scene.Draw();
    EXPECT_TRUE(Near(scene.PixelAt(kCx, kCy), kBlue));
}

TEST(RenderFrame, CanvasImagesFillTheirRectanglesFromTheLeft) {
    RenderScene scene;
    auto bar = scene.Widget({400, 100});
    auto image = bar->AddComponent<Image>();
    image->color = kGreen;
    image->fillAmount = 0.5f;
    scene.Draw();
    // The widget spans x from 160 to 560 and is filled up to 360. The probes at 260 and 460 are in
    // the middle of the filled and the empty half, and the third, 60 up, is above the half height
    // of 50.
    EXPECT_TRUE(Near(scene.PixelAt(kCx - 100, kCy), kGreen));
    EXPECT_TRUE(Near(scene.PixelAt(kCx + 100, kCy), kBackground));
    EXPECT_TRUE(Near(scene.PixelAt(kCx - 100, kCy + 60), kBackground));
}

TEST(RenderFrame, CanvasWidgetsDrawOverTheWorldInHierarchyOrder) {
    RenderScene scene;
    // The sorting order of 100 is far above the default, to show that it ranks sprites among
    // themselves only and cannot lift one above the canvas.
    scene.Sprite({0, 0, 0}, 4, kRed, SpriteShape::Square, 100);
    auto back = scene.Widget({200, 200});
    back->AddComponent<Image>()->color = kGreen;
    auto front = scene.Widget({100, 100}, {0, 0}, back);
    front->AddComponent<Image>()->color = kBlue;
    scene.Draw();
    EXPECT_TRUE(Near(scene.PixelAt(kCx, kCy), kBlue));
    // 75 is outside the front widget (half width 50) but inside the back one (100). 200 is outside
    // both and still inside the sprite, which reaches 256.
    EXPECT_TRUE(Near(scene.PixelAt(kCx + 75, kCy), kGreen));
    EXPECT_TRUE(Near(scene.PixelAt(kCx + 200, kCy), kRed));
}

TEST(RenderFrame, ARawImageShowsItsTextureWithPixelZeroAtTheBottomLeft) {
    RenderScene scene;
    auto picture = std::make_shared<Texture>(2, 2);
    picture->Fill(kGreen);
    // One texel differs from the other three, so a picture flipped along either axis moves the red
    // away from the bottom left.
    picture->SetPixel(0, 0, kRed);
    picture->Apply();
    scene.Widget({200, 200})->AddComponent<RawImage>()->texture = picture;
    scene.Draw();
    // Each texel covers 100 x 100 pixels, so an offset of 50 probes the middle of a texel, clear
    // of the borders between them.
    EXPECT_TRUE(Near(scene.PixelAt(kCx - 50, kCy - 50), kRed));
    EXPECT_TRUE(Near(scene.PixelAt(kCx - 50, kCy + 50), kGreen));
    EXPECT_TRUE(Near(scene.PixelAt(kCx + 50, kCy - 50), kGreen));
}

TEST(RenderFrame, APictureDrawnLargerIsTintedAndBlendedTexelByTexel) {
    // Four texels across, two up, drawn 200 x 100: each texel covers 50 x 50 pixels. The top row
    // is opaque (its pixel rows may be copied one from another), the bottom one half see-through
    // and fully see-through, which must show in every pixel row what lies under it: a stripe.
    RenderScene scene;
    // The stripe is made before the picture and so lies under it. It covers the heights from -35
    // to -25, inside the bottom row of texels, which reaches from -50 to 0.
    scene.Widget({200, 10}, {0, -30})->AddComponent<Image>()->color = kRed;
    auto picture = std::make_shared<Texture>(4, 2);
    // The clear texel is white on purpose: if its colour leaked through an alpha of 0, the pixels
    // under it would turn lighter.
    const Color half{0, 0, 1, 0.5f}, none{1, 1, 1, 0};
    for (int x = 0; x < 4; ++x) {
        picture->SetPixel(x, 1, x % 2 ? kGreen : kRed);
        picture->SetPixel(x, 0, x % 2 ? none : half);
    }
    picture->Apply();
    auto image = scene.Widget({200, 100})->AddComponent<RawImage>();
    image->texture = picture;
    // Blue is kept at 1, so the half see-through blue texel passes the tint unchanged and the mix
    // expected below needs no tint of its own.
    image->color = {0.5f, 0.5f, 1, 1};  // halves the red and the green
    scene.Draw();
    // The first, a middle and the last pixel row of the 50 that a texel covers, so a wrongly
    // repeated row shows at either end. The offsets -75 and -25 are the middles of the first two
    // columns.
    for (int dy : {49, 26, 1}) {  // rows of the top texels (y runs up)
        EXPECT_TRUE(Near(scene.PixelAt(kCx - 75, kCy + dy), {0.5f, 0, 0, 1})) << dy;
        EXPECT_TRUE(Near(scene.PixelAt(kCx - 25, kCy + dy), {0, 0.5f, 0, 1})) << dy;
    }
    // Blue (0, 0, 1) at alpha 0.5: red and green fall to half of what lies under, and blue becomes
    // the mean of it and 1.
    auto over = [](Color under) { return Color{under.r / 2, under.g / 2, (under.b + 1) / 2, 1}; };
    for (int dy : {-1, -24, -49}) {  // rows of the bottom ones, clear of the stripe
        EXPECT_TRUE(Near(scene.PixelAt(kCx - 75, kCy + dy), over(kBackground), 0.01f)) << dy;
        EXPECT_TRUE(Near(scene.PixelAt(kCx - 25, kCy + dy), kBackground)) << dy;
    }
    EXPECT_TRUE(Near(scene.PixelAt(kCx - 75, kCy - 30), over(kRed), 0.01f)) << "the stripe";
    EXPECT_TRUE(Near(scene.PixelAt(kCx - 25, kCy - 30), kRed)) << "the stripe";
}

TEST(RenderFrame, ATranslucentSquareBlendsEachChannelInIntegersOverWhateverLiesUnder) {
    // Rows of every length from 1 to 9 pixels, so runs of four, of two and single pixels are
    // all blended, over a background whose every pixel differs, at alphas from faint to nearly
    // opaque: each channel comes out as (source * a + under * (256 - a)) / 256, rounded down.
    const uint32_t rgb = 0x00C81E64;
    for (const float alpha : {0.1f, 0.37f, 0.5f, 0.93f}) {
        for (int length = 1; length <= 9; ++length) {
            // The square starts at x = 2 and the longest one ends before x = 11, so pixels 0, 1
            // and 11 must stay untouched in every round.
            Texture target(12, 1);
            // At x = 11 the sum is 0x101E240 and no longer fits in 24 bits. The carry falls on a
            // bit that 0xFF000000 has set already, so the alpha stays 255.
            for (int x = 0; x < 12; ++x)
                target.pixels[x] = 0xFF000000u | static_cast<uint32_t>(x * 0x172B4D + 0x0305F1);
            // A copy, taken before drawing, since the blend writes over the pixels it reads.
            const std::vector<uint32_t> under = target.pixels;
            TextCache texts;
            DrawOp square;
            // Puts the left edge exactly on x = 2 for odd and even lengths: with length 3 the
            // centre is 3.5 and the square spans 2 to 5. No pixel is covered in part.
            square.centre = {2 + length / 2.0f, 0.5f};
            square.size = {static_cast<float>(length), 1};
            // The same bytes as in `rgb`: 200, 30 and 100 are 0xC8, 0x1E and 0x64.
            square.color = {200 / 255.0f, 30 / 255.0f, 100 / 255.0f, alpha};
            Rasterizer(target, texts).Draw(square);
            // Cut off, not rounded: 0.1 gives 25 and 0.37 gives 94. With 0.5 the weight is 128, so
            // 200 over 100 becomes (200 * 128 + 100 * 128) >> 8 = 150.
            const uint32_t a = static_cast<uint32_t>(alpha * 256.0f);
            for (int x = 0; x < 12; ++x) {
                uint32_t expected = under[x];
                if (x >= 2 && x < 2 + length) {
                    expected = 0xFF000000u;
                    for (int shift : {0, 8, 16}) {
                        const uint32_t s = rgb >> shift & 0xFF, d = under[x] >> shift & 0xFF;
                        expected |= ((s * a + d * (256 - a)) >> 8) << shift;
                    }
                }
                EXPECT_EQ(target.pixels[x], expected)
                    << "alpha " << alpha << ", length " << length << ", x " << x;
            }
        }
    }
}

TEST(RenderFrame, AnOpaqueSquareOverTheWholeClipHidesWhatLiesUnderItAndNothingElse) {
    // A circle under a square and a circle over it, drawn as a list and op by op over a cleared
    // target: the same pixels whether the square hides the circle under it or only nearly does
    // (a pixel short, a little see-through, turned, a ring), in a whole target or a clip of it.
    const struct {
        const char* what;
        Vec2 size;
        // The turned square of 80 still covers the whole target: the corner offset (32, 24),
        // turned by 10 degrees, is at most 35.7 along either of its axes, under the half side of
        // 40. Being turned is all that sets that case apart.
        float alpha, rotation, outline;
        // In the last case the square fits this rectangle exactly, 12 + 40 / 2 = 32 and 9 + 30 / 2
        // = 24, but not the target, so covering is measured against the clip.
        PixelRect clip;
    } cases[] = {
        {"covers", {64, 48}, 1, 0, 0, {0, 0, 64, 48}},
        {"a pixel short", {63, 48}, 1, 0, 0, {0, 0, 64, 48}},
        {"see-through", {64, 48}, 0.99f, 0, 0, {0, 0, 64, 48}},
        {"turned", {80, 80}, 1, 10, 0, {0, 0, 64, 48}},
        {"a ring", {64, 48}, 1, 0, 6, {0, 0, 64, 48}},
        {"covers the clip", {40, 30}, 1, 0, 0, {12, 9, 40, 30}},
    };
    for (const auto& c : cases) {
        DrawList list;
        list.background = {0.2f, 0.3f, 0.4f, 1};
        DrawOp under, square, over;
        under.shape = over.shape = SpriteShape::Circle;
        under.centre = {20, 20};
        under.size = {30, 30};
        under.color = kRed;
        square.centre = {32, 24};
        square.size = c.size;
        square.rotation = c.rotation;
        square.outline = c.outline;
        square.color = {0, 0, 1, c.alpha};
        over.centre = {40, 30};
        over.size = {12, 12};
        over.color = kGreen;
        list.ops = {under, square, over};
        TextCache texts;
        // Both targets start out equal, so a pixel outside the clip that only one of the two ways
        // writes to also shows as a difference.
        Texture drawn(64, 48), byOps(64, 48);
        Rasterizer(PixelView::Of(drawn), texts, c.clip).Draw(list);
        Rasterizer reference(PixelView::Of(byOps), texts, c.clip);
        reference.Clear(list.background);
        reference.DrawOps(list.ops);
        EXPECT_EQ(drawn.pixels, byOps.pixels) << c.what;
    }
}

TEST(RenderFrame, ATextLabelDrawsInkInsideItsRectangleOnly) {
    RenderScene scene;
    auto label = scene.Widget({400, 100})->AddComponent<Text>();
    label->text = "Level 12";
    label->color = {1, 1, 1, 1};
    label->alignment = TextAlignment::MiddleCenter;
    scene.Draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < scene.frame.height; y += 2)
        for (int x = 0; x < scene.frame.width; x += 2) {
            if (Near(scene.PixelAt(float(x), float(y)), kBackground, 0.01f)) continue;
            // Half of the 400 x 100 widget, measured from the screen's centre.
            const bool inRect = std::abs(x - kCx) < 200 && std::abs(y - kCy) < 50;
            (inRect ? inside : outside)++;
        }
    // Only every second pixel of every second row is looked at, so 100 hits stand for about 400
    // pixels of ink.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

TEST(RenderFrame, TextAlignmentPlacesTheInk) {
    const std::pair<TextAlignment, float> cases[] = {{TextAlignment::MiddleLeft, -1},
                                                     {TextAlignment::MiddleCenter, 0},
                                                     {TextAlignment::MiddleRight, 1}};
    // `side` is the sign of the expected offset. Multiplying by it below folds left onto right, so
    // one comparison serves both.
    for (auto [alignment, side] : cases) {
        RenderScene scene;
        auto label = scene.Widget({600, 100})->AddComponent<Text>();
        label->text = "ab";
        label->alignment = alignment;
        scene.Draw();
        float sum = 0;
        int count = 0;
        for (int y = 600; y < 680; ++y)
            for (int x = 60; x < 660; ++x)
                if (!Near(scene.PixelAt(float(x), float(y)), kBackground, 0.01f)) {
                    sum += float(x);
                    ++count;
                }
        ASSERT_GT(count, 0);
        // The widget reaches 300 pixels each way and "ab" is short, so its ink centre ends up more
        // than 200 from the middle when aligned to a side.
        const float middle = sum / float(count) - kCx;  // ink centre relative to the screen centre
        if (side == 0)
            EXPECT_NEAR(middle, 0, 20);
        else
            EXPECT_GT(middle * side, 200);
    }
}

TEST(RenderFrame, LongTextWrapsAtItsRectangleWidth) {
    RenderScene scene;
    auto label = scene.Widget({220, 400})->AddComponent<Text>();
    label->text = "one two three four five six";
    label->alignment = TextAlignment::UpperCenter;
    scene.Draw();
    // Each bound starts at the opposite extreme, so the first ink pixel sets all four. With no ink
    // at all, top - bottom is -1280 and the first check fails. Since y runs up, the top is the
    // largest y.
    float top = 0, bottom = 1280, left = 720, right = 0;
    for (int y = 0; y < scene.frame.height; ++y)
        for (int x = 0; x < scene.frame.width; ++x)
            if (!Near(scene.PixelAt(float(x), float(y)), kBackground, 0.01f)) {
                top = std::max(top, float(y));
                bottom = std::min(bottom, float(y));
                left = std::min(left, float(x));
                right = std::max(right, float(x));
            }
    EXPECT_GT(top - bottom, 3 * 36) << "four lines or so, not one";
    EXPECT_GE(left, kCx - 110);
    EXPECT_LE(right, kCx + 110);
    EXPECT_LE(top, kCy + 200) << "starts at the top of its rectangle";
    // Together with the check before it this puts the first ink within 50 pixels of the
    // rectangle's upper edge, at 840.
    EXPECT_GT(top, kCy + 150);
}
