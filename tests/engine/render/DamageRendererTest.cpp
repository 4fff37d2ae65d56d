// DamageRendererTest.cpp: drawing only what changed gives the same pixels as drawing everything.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/render/DamageRenderer.h"
#include "engine/render/PixelView.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextCache.h"
#include "engine/ui/FramePainter.h"
#include "tests/support/game_fixture.h"
#include "tests/support/render_scene.h"
#include "tests/support/shipped_game.h"

using namespace engine;
using slipway::testing::DifferentPixels;
using slipway::testing::GameFixture;
using slipway::testing::kBackground;
using slipway::testing::kGreen;
using slipway::testing::kRed;
using slipway::testing::Near;
using slipway::testing::RenderScene;
using Key = engine::Key;

namespace {

constexpr uint32_t kPoke = 0xFFFF00FFu;

Color At(const Texture& t, int x, int y) {
    return Texture::Unpack(t.pixels[static_cast<size_t>(y) * t.width + x]);
}

long long AreaOf(const std::vector<PixelRect>& rects) {
    long long area = 0;
    for (const PixelRect& r : rects) area += r.area();
    return area;
}

/// A window-sized target painted frame after frame, each frame checked against a whole
/// drawing of it by a second painter that is made to forget everything it drew before.
struct DamagedTarget {
    DamagedTarget(int w, int h) : kept(w, h), whole(w, h) {}
    void Check(const Engine& engine, const std::string& when) {
        const std::vector<PixelRect> rects = painter.Paint(engine, PixelView::Of(kept));
        fresh.Invalidate();
        fresh.Paint(engine, PixelView::Of(whole));
        EXPECT_EQ(DifferentPixels(kept, whole), 0u)
            << kept.width << "x" << kept.height << ", " << when;
        const long long area = AreaOf(rects);
        if (area == 0)
            ++still;
        else if (area < static_cast<long long>(kept.width) * kept.height)
            ++partial;
    }
    TextCache texts, wholeTexts;
    FramePainter painter{texts}, fresh{wholeTexts};
    Texture kept, whole;
    int still = 0, partial = 0;
};

}  // namespace

TEST(FramePainter, AnUnchangedFrameDrawsAndPresentsNothing) {
    RenderScene scene;
    auto sprite = scene.Sprite({-2, 2, 0}, 1, kRed);
    scene.Sprite({2, -2, 0}, 1, kGreen);
    TextCache texts;
    FramePainter painter(texts);
    Texture target(720, 1280);
    EXPECT_EQ(painter.Paint(scene.engine, PixelView::Of(target)),
              (std::vector<PixelRect>{{0, 0, 720, 1280}}));

    target.pixels[10] = kPoke;  // anything drawn again would cover it
    scene.engine.Frame(1 / 60.f);
    EXPECT_TRUE(painter.Paint(scene.engine, PixelView::Of(target)).empty());
    EXPECT_EQ(target.pixels[10], kPoke);

    // One sprite changes colour: only around it is drawn, and the far corner stays as it was.
    sprite->color = kGreen;
    const std::vector<PixelRect> rects = painter.Paint(scene.engine, PixelView::Of(target));
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_LT(rects[0].area(), 720 * 1280 / 50);
    EXPECT_TRUE(rects[0].Intersect({104, 384, 1, 1}) ==
                (PixelRect{104, 384, 1, 1}));  // the sprite's centre
    EXPECT_TRUE(Near(At(target, 104, 384), kGreen));
    EXPECT_EQ(target.pixels[10], kPoke);

    // A target the painter has not drawn into is drawn whole.
    target.pixels[10] = kPoke;
    painter.Invalidate();
    EXPECT_EQ(AreaOf(painter.Paint(scene.engine, PixelView::Of(target))), 720 * 1280);
    EXPECT_NE(target.pixels[10], kPoke);
}

TEST(FramePainter, AResizedWindowIsDrawnAtItsOwnSizeWithTheScreenLetterboxed) {
    RenderScene scene;
    scene.Sprite({0, 0, 0}, 1, kRed);  // one world unit: 128 pixels on the 1280-pixel screen
    TextCache texts;
    FramePainter painter(texts);
    Texture first(720, 1280);
    painter.Paint(scene.engine, PixelView::Of(first));

    struct Case {
        int w, h;
        PixelRect screen;  // where the letterboxed screen lands
    };
    for (const Case& c : {Case{360, 640, {0, 0, 360, 640}}, Case{1000, 640, {320, 0, 360, 640}},
                          Case{1440, 2560, {0, 0, 1440, 2560}}}) {
        Texture resized(c.w, c.h);
        EXPECT_EQ(painter.Paint(scene.engine, PixelView::Of(resized)),
                  (std::vector<PixelRect>{{0, 0, c.w, c.h}}));
        const float scale = c.screen.w / 720.0f;
        const int cx = c.screen.x + c.screen.w / 2, cy = c.screen.y + c.screen.h / 2;
        const int half = static_cast<int>(64 * scale);
        EXPECT_TRUE(Near(At(resized, cx, cy), kRed)) << c.w;
        EXPECT_TRUE(Near(At(resized, cx + half - 2, cy - half + 2), kRed))
            << c.w;  // sharp to the edge
        EXPECT_TRUE(Near(At(resized, cx + half + 2, cy), kBackground)) << c.w;
        if (c.screen.x > 0) {
            EXPECT_TRUE(Near(At(resized, c.screen.x - 1, cy), {0, 0, 0, 1})) << c.w;  // a bar
        }
    }
}

TEST(FramePainter, DamageDrawsWhatAWholeFrameDrawsThroughAWonAndALostLevel) {
    using engine::Key;
    // 720x1280 draws the screen as it is; 500x760 scales it by an odd factor, with bars.
    DamagedTarget exact(720, 1280), scaled(500, 760);
    auto check = [&](GameFixture& game, int frames, const std::string& when) {
        for (int i = 0; i < frames; ++i) {
            game.engine->Frame(1 / 60.f);
            exact.Check(*game.engine, when + " " + std::to_string(i));
            scaled.Check(*game.engine, when + " " + std::to_string(i));
        }
    };
    {
        GameFixture game(
            {{"###E#\n"
              "#c.o#\n"
              "#####\n"}});
        check(game, 30, "start");
        game.engine->input().PressKey(Key::Left);
        check(game, 40, "slide onto the coin");
        game.engine->input().PressKey(Key::Right);
        check(game, 40, "slide back");
        game.engine->input().PressKey(Key::Up);
        check(game, 120, "fireworks, then the result panel");
        ASSERT_TRUE(game.gen().WinScreen->activeSelf());
    }
    {
        GameFixture game(
            {{"#####\n"
              "#o.x#\n"
              "##E##\n"}});
        check(game, 20, "start");
        game.engine->input().PressKey(Key::Right);
        check(game, 70, "the fade on a loss, then the restart");
    }
    // Some frames must really have been drawn in part, or the comparison proves nothing.
    EXPECT_GT(exact.partial, 20);
    EXPECT_GT(scaled.partial, 20);
}

TEST(FramePainter, AScrolledMenuIsMovedByACopyAndMatchesAWholeDrawing) {
    slipway::testing::ShippedGame game("Menu");
    engine::Engine& engine = *game.engine;
    // The window's own size, and twice it, as a phone's screen would be; and an odd scale
    // with bars, where nothing moves by whole pixels.
    DamagedTarget exact(720, 1280), doubled(1440, 2560), odd(500, 760);
    auto run = [&](int frames, const std::string& when) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(1 / 60.f);
            exact.Check(engine, when + " " + std::to_string(i));
            doubled.Check(engine, when + " " + std::to_string(i));
            odd.Check(engine, when + " " + std::to_string(i));
        }
    };
    run(20, "open");
    for (int i = 0; i < 3; ++i) {
        engine.input().PressKey(Key::Right);  // a glide of one column
        run(25, "key " + std::to_string(i));
    }
    engine.input().Scroll({0, 3});  // back, by the wheel
    run(40, "wheel");
    engine.input().TouchBegan({600, 640});
    run(1, "press");
    for (int x = 590; x >= 200; x -= 13) {
        engine.input().TouchMoved({static_cast<float>(x), 640});
        run(1, "drag to " + std::to_string(x));
    }
    engine.input().TouchEnded({200, 640});
    run(60, "fling");
    // The comparison proves something only if most moving frames were copies.
    EXPECT_GT(exact.painter.scrolls(), 60);
    EXPECT_GT(doubled.painter.scrolls(), 60);
}

TEST(DamageRenderer, AMovedGroupIsCopiedAndWhatStandsStillAcrossItIsDrawnAgain) {
    // A row of cards that moves, with a bar that stands still drawn under it and a veil drawn
    // over it: the copy carries the old pixels of both along, which must be drawn again.
    auto frame = [](float shiftX, float shiftY) {
        DrawList list;
        list.background = {0.1f, 0.2f, 0.3f, 1};
        DrawOp title;  // well away from the row, and off the whole-pixel grid
        title.centre = {200.3f, 40.7f};
        title.size = {120.1f, 30};
        title.color = {1, 1, 1, 1};
        list.ops.push_back(title);
        DrawOp bar;
        bar.centre = {200, 300};
        bar.size = {380, 8};
        bar.color = {0.9f, 0.5f, 0.1f, 1};
        list.ops.push_back(bar);
        for (int i = 0; i < 8; ++i) {
            DrawOp card;
            card.shape = i % 2 ? SpriteShape::RoundedSquare : SpriteShape::Circle;
            card.centre = {30.25f + 50 * i + shiftX, 300.5f + shiftY};
            card.size = {40, 190};
            card.color = {0.2f + 0.1f * i, 0.8f, 0.4f, i == 3 ? 0.5f : 1};
            list.ops.push_back(card);
        }
        // A label whose left edge lies on a half pixel, carried across the screen's left edge
        // by the shift of -7: it must land where a whole drawing puts it.
        DrawOp label;
        label.kind = DrawOp::Kind::Text;
        label.text = "Slip";
        label.fontPixels = 16;
        label.alignX = 0;
        label.centre = {23.5f + shiftX, 300.5f + shiftY};
        label.size = {40, 20};
        label.color = {1, 1, 1, 1};
        list.ops.push_back(label);
        DrawOp veil;
        veil.centre = {150, 280};
        veil.size = {24, 40};
        veil.color = {0, 0, 0, 0.4f};
        list.ops.push_back(veil);
        return list;
    };
    struct Case {
        float dx, dy;
    };
    for (const Case& c : std::vector<Case>{{-7, 0}, {23, 0}, {0, -5}, {4, 6}}) {
        TextCache texts;
        DamageRenderer kept;
        Texture target(400, 600), whole(400, 600);
        kept.Draw(frame(0, 0), PixelView::Of(target), {0, 0, 400, 600}, texts);
        const std::vector<PixelRect> shown =
            kept.Draw(frame(c.dx, c.dy), PixelView::Of(target), {0, 0, 400, 600}, texts);
        Rasterizer(whole, texts).Draw(frame(c.dx, c.dy));
        EXPECT_EQ(kept.scrolls(), 1) << c.dx << "," << c.dy;
        EXPECT_EQ(DifferentPixels(target, whole), 0u) << c.dx << "," << c.dy;
        EXPECT_LT(AreaOf(shown), 400 * 600) << "only the row's band is shown";
        for (const PixelRect& r : shown)
            EXPECT_TRUE(r.Intersect({140, 25, 120, 30}).empty()) << "the title stood still";
    }
}

TEST(Rasterizer, AListDrawnInSmallClipsSetsEveryPixelAsAWholeDrawingDoes) {
    // Opaque squares and rounded squares off the pixel grid over a circle and a translucent
    // square: a clip that an opaque shape covers is drawn from it alone, and one that it only
    // nearly covers (an edge pixel, a rounded corner) must still be cleared and drawn below.
    DrawList list;
    list.background = {0.1f, 0.2f, 0.3f, 1};
    auto add = [&](SpriteShape shape, Vec2 centre, Vec2 size, Color color) {
        DrawOp op;
        op.shape = shape;
        op.centre = centre;
        op.size = size;
        op.color = color;
        list.ops.push_back(op);
    };
    add(SpriteShape::Circle, {60, 60}, {90, 90}, {0.9f, 0.3f, 0.1f, 1});
    add(SpriteShape::Square, {70.5f, 50.25f}, {60, 70}, {0.2f, 0.9f, 0.4f, 0.5f});
    add(SpriteShape::RoundedSquare, {52.3f, 61.7f}, {71.4f, 93.2f}, {0.8f, 0.8f, 0.2f, 1});
    add(SpriteShape::Square, {30.5f, 90}, {21, 33.6f}, {0.3f, 0.1f, 0.7f, 1});
    add(SpriteShape::RoundedSquare, {96, 30.5f}, {40, 41}, {1, 1, 1, 1});
    TextCache texts;
    Texture whole(120, 120);
    Rasterizer(whole, texts).Draw(list);
    for (const PixelRect tile :
         {PixelRect{0, 0, 7, 5}, PixelRect{0, 0, 1, 32}, PixelRect{0, 0, 23, 3}}) {
        Texture pieces(120, 120);
        std::fill(pieces.pixels.begin(), pieces.pixels.end(), kPoke);
        for (int y = 0; y < 120; y += tile.h)
            for (int x = 0; x < 120; x += tile.w)
                Rasterizer(PixelView::Of(pieces), texts, {x, y, tile.w, tile.h}).Draw(list);
        EXPECT_EQ(DifferentPixels(pieces, whole), 0u) << tile.w << "x" << tile.h << " clips";
    }
}

TEST(DamageRenderer, APanelFadingOverAStillScreenIsDrawnOverAKeptPictureOfWhatLiesBelow) {
    // Cards under a veil as large as the screen whose alpha falls frame by frame, with a dot on
    // it; halfway a card below changes (the kept picture is then drawn again), and at the end
    // the veil is gone. Every frame matches a whole drawing of it.
    auto frame = [](float veilAlpha, float cardGreen) {
        DrawList list;
        list.background = {0.1f, 0.2f, 0.3f, 1};
        for (int i = 0; i < 6; ++i) {
            DrawOp card;
            card.shape = i % 2 ? SpriteShape::RoundedSquare : SpriteShape::Circle;
            card.centre = {35.5f + 65 * i, 200.25f + 30 * i};
            card.size = {60, 150};
            card.color = {0.2f + 0.1f * i, i == 2 ? cardGreen : 0.8f, 0.4f, i == 4 ? 0.5f : 1};
            list.ops.push_back(card);
        }
        DrawOp veil, dot;
        veil.centre = {200, 300};
        veil.size = {400, 600};
        veil.color = {0.9f, 0.9f, 0.85f, veilAlpha};
        dot.shape = SpriteShape::Circle;
        dot.centre = {200.5f, 100};
        dot.size = {50, 50};
        dot.color = {0.8f, 0.1f, 0.1f, veilAlpha};
        if (veilAlpha > 0) list.ops.insert(list.ops.end(), {veil, dot});
        return list;
    };
    TextCache texts;
    DamageRenderer kept;
    Texture target(400, 600), whole(400, 600);
    const struct {
        float veil, green;
    } frames[] = {{1, 0.8f},    {0.8f, 0.8f}, {0.6f, 0.8f}, {0.45f, 0.8f},
                  {0.3f, 0.5f}, {0.2f, 0.5f}, {0.1f, 0.5f}, {0, 0.5f}};
    for (const auto& f : frames) {
        kept.Draw(frame(f.veil, f.green), PixelView::Of(target), {0, 0, 400, 600}, texts);
        Rasterizer(whole, texts).Draw(frame(f.veil, f.green));
        EXPECT_EQ(DifferentPixels(target, whole), 0u)
            << "veil " << f.veil << ", card green " << f.green;
    }
    // The third frame of the fade keeps the picture and the fourth uses it; the change below
    // drops it, and two frames after the change it is kept again for the last two.
    EXPECT_EQ(kept.keptFrames(), 4);
}
