// LevelScreenshotTest.cpp: every shipped level, drawn headless, shows its built board.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Screen.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/ui/FrameDrawList.h"
#include "scenes/Look.h"
#include "tests/support/game_fixture.h"
#include "tests/support/in_use.h"

using namespace slipway;

namespace {
// Close to `want` in every channel.
bool Near(uint32_t argb, engine::Color want, int tolerance = 24) {
    const engine::Color got = engine::Texture::Unpack(argb);
    // The tolerance is in 255ths of a channel: at 24, a red of 0.50 matches 0.59, which is 22.95
    // away, but not 0.60, which is 25.5 away. Alpha is not compared.
    auto close = [&](float a, float b) { return std::abs(a - b) * 255 <= tolerance; };
    return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

uint32_t PixelAt(const engine::Texture& frame, const engine::Camera& camera, engine::Vec3 world) {
    // Takes a world point through the camera to the screen and reads the one pixel it falls in,
    // with the fraction cut off.
    const engine::Vec2 p = camera.WorldToScreenPoint(world);
    return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
}
}  // namespace

TEST(LevelScreenshot, EveryShippedLevelShowsSquaresCoinsBallAndLabels) {
    const auto savedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(std::filesystem::path(SLIPWAY_SOURCE_DIR) / "assets");
    // The data is loaded once just for the number of levels; each pass loads it again, so that the
    // start index is set on a copy of its own.
    const size_t count = LoadDesignerData()->tiers[0]->mapLoaders.size();
    engine::TextCache texts;
    const auto out = std::filesystem::path(SLIPWAY_BINARY_DIR) / "level-shots";
    std::filesystem::create_directories(out);
    for (size_t index = 0; index < count; ++index) {
        engine::MemoryPreferenceStore prefs;
        // Declared after the store, so it is destroyed before it, also when a fatal check leaves
        // the test early.
        const slipway::testing::StoreInUse prefsInUse{prefs};
        auto data = LoadDesignerData();
        data->startLevelIndex = static_cast<int32_t>(index);
        engine::Engine engine(MakeBuildList(data));
        engine.LoadSceneNow("Game");
        // Two seconds of game time pass before the drawing, at 60 frames a second.
        for (int i = 0; i < 120; ++i) engine.Frame(1 / 60.f);  // the ball glides onto its spawn
        engine::Texture frame(engine::Screen::width(), engine::Screen::height());
        engine::RenderFrame(engine, frame, texts);
        engine::PngWriter::Write((out / ("level" + std::to_string(index + 1) + ".png")).string(),
                                 frame);

        const Generation& gen = *engine.FindObjectOfType<Generation>();
        const engine::Camera& camera = *engine::Camera::Main(engine);
        const std::string level = "level " + std::to_string(index + 1);
        ASSERT_TRUE(gen.haveMap) << level;
        const uint32_t ball = PixelAt(frame, camera, gen.Pers->transform().position());
        EXPECT_TRUE(Near(ball, look::kBall)) << level << " ball pixel " << std::hex << ball;
        for (auto& coin : gen.CoinG) {
            const engine::Vec3 at = coin->transform().position();
            // The coin in the cell of MetaPosition is skipped, since the ball would hide its gold.
            // The comparison is by cell, with y passed before x.
            if (gen.ConvertToMatrix(at.y, at.x) ==
                gen.ConvertToMatrix(gen.MetaPosition.y, gen.MetaPosition.x))
                continue;  // under the ball
            // A coin is a ring: gold on its band, half way out from its hole.
            const engine::Vec3 band = at + engine::Vec3{0.13f, 0, 0};
            // The sample is moved 0.13 world units to the right, since the middle of the ring is a
            // hole and would not show gold.
            const uint32_t pixel = PixelAt(frame, camera, band);
            EXPECT_TRUE(Near(pixel, look::kGold)) << level << " coin pixel " << std::hex << pixel;
        }
        // Walls show the background; open cells away from the ball and coins show road.
        int roads = 0;
        for (size_t r = 0; r < gen.Map->size(); ++r)
            for (size_t c = 0; c < (*gen.Map)[r].size(); ++c) {
                const engine::Vec2 centre =
                    gen.ConvertToWorld(static_cast<int32_t>(c), static_cast<int32_t>(r));
                // Off the centre by 0.3 of the cell's width, less than the half that would reach
                // the next cell.
                const uint32_t pixel =
                    PixelAt(frame, camera, {centre.x + gen.elementSize.x * 0.3f, centre.y, 0});
                const int32_t code = (*gen.Map)[r][c];
                if (code == Wall) {
                    EXPECT_TRUE(Near(pixel, look::kBackground))
                        << level << " wall " << r << "," << c;
                }
                // A road cell that does not match is no failure, as something may lie over the
                // sample; the check below asks only for one that does.
                if (code == Road && Near(pixel, look::kRoad)) ++roads;
            }
        EXPECT_GT(roads, 0) << level;
        // The labels: light ink in the top bar.
        int ink = 0;
        // The band is 100 rows high and as wide as the frame. The background differs from the ink
        // by more than the tolerance of 40 only if the two colours are far enough apart, so a
        // change to either colour in Look.h bears on this count.
        for (int y = 60; y < 160; ++y)
            for (int x = 0; x < frame.width; ++x)
                ink += Near(frame.pixels[y * frame.width + x], look::kInk, 40) ? 1 : 0;
        EXPECT_GT(ink, 500) << level;
    }
    engine::Resources::SetRoot(savedRoot);
}

// Exits at the top and the bottom, two coins; moving left takes one of them.
TEST(LevelScreenshot, TakenSlotsClosedGatesAndRunwaysUnderTheBars) {
    // The ball starts at column 3 of row 2. Moving left it crosses column 2, takes the coin at
    // column 1 and stops at the wall in column 0. The coin in row 1 is not on that path and stays.
    slipway::testing::GameFixture game(
        {{"##E##\n"
          "#c..#\n"
          "#c.o#\n"
          "#...#\n"
          "##E##\n"}});
    engine::TextCache texts;
    engine::Texture frame(engine::Screen::width(), engine::Screen::height());
    Generation& gen = game.gen();
    const engine::Camera& camera = *engine::Camera::Main(*game.engine);
    // Column first, then row: both exits are in column 2, in rows 0 and 4.
    const engine::Vec2 topExit = gen.ConvertToWorld(2, 0), bottomExit = gen.ConvertToWorld(2, 4);
    // The frame is captured by reference, so this reads whatever was drawn last; after a move the
    // scene has to be rendered again before the pixels are checked.
    auto exitPixel = [&](engine::Vec2 exit) { return PixelAt(frame, camera, {exit.x, exit.y, 0}); };

    game.Settle();
    engine::RenderFrame(*game.engine, frame, texts);
    // The closed state is checked first, so that the road colour found after the move shows a
    // change and not something that was there from the start.
    EXPECT_FALSE(Near(exitPixel(topExit), look::kRoad)) << "a closed exit shows its gate";
    EXPECT_FALSE(Near(exitPixel(bottomExit), look::kRoad)) << "a closed exit shows its gate";

    game.Move(engine::Key::Left);
    game.Frames(2);
    // One coin is still on the board, so the checks below also show that both exits open before
    // the last coin is taken.
    ASSERT_EQ(gen.CoinG.size(), 1u);
    engine::RenderFrame(*game.engine, frame, texts);
    EXPECT_TRUE(Near(exitPixel(topExit), look::kRoad)) << "the gate is gone once the exit opens";
    EXPECT_TRUE(Near(exitPixel(bottomExit), look::kRoad));

    auto slotPixel = [&](int slot) {
        // Reads the middle of the slot's rectangle on the screen: x 10 and width 40 give column
        // 30.
        const engine::Rect r =
            gen.CoinHolder->GetChild(slot)->GetComponent<engine::RectTransform>()->ScreenRect();
        return frame.GetPixel(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h / 2));
    };
    // Slots belong to coins and are not filled from the left: the coin taken is the second in
    // reading order, so slot 1 turns gold while slot 0 does not.
    EXPECT_TRUE(Near(slotPixel(1), look::kGold)) << "the taken coin's slot";
    EXPECT_FALSE(Near(slotPixel(0), look::kGold)) << "the coin still on the board";

    // Both runways run nine cells off the board, past the screen's edges, but under the bars.
    const int x = static_cast<int>(camera.WorldToScreenPoint({topExit.x, topExit.y, 0}).x);
    // One sample near each edge of the screen: in a frame 800 high, rows 4 and 796.
    for (int y : {4, frame.height - 4})
        EXPECT_TRUE(Near(frame.GetPixel(x, y), look::kBackground))
            << "runway over the bar at y " << y;
    // The exit's cell ends half a cell above its centre, so 0.6 of a cell lies just off the board,
    // on the runway itself. Without this check, a runway that was not drawn at all would pass the
    // two samples above.
    EXPECT_TRUE(Near(exitPixel({topExit.x, topExit.y + gen.elementSize.y * 0.6f}), look::kRoad))
        << "the runway shows between the bars";
}
