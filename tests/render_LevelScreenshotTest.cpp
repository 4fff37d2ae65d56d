// render_LevelScreenshotTest.cpp: every shipped level, drawn headless, shows its built board.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Screen.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/ui/FrameDrawList.h"
#include "game_fixture.h"
#include "scenes/Look.h"

using namespace slipway;

namespace {
// Close to `want` in every channel.
bool Near(uint32_t argb, engine::Color want, int tolerance = 24) {
    // Alpha is left out: a pixel matches on red, green and blue alone.
    const engine::Color got = engine::Texture::Unpack(argb);
    // Channels run from 0 to 1 and the tolerance is in steps of 255: a difference of 0.09 is 22.95
    // steps and passes at 24, while 0.1 is 25.5 and fails.
    auto close = [&](float a, float b) { return std::abs(a - b) * 255 <= tolerance; };
    return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

uint32_t PixelAt(const engine::Texture& frame, const engine::Camera& camera, engine::Vec3 world) {
    // The cast drops the fraction, so a point at x 200.9 reads column 200.
    const engine::Vec2 p = camera.WorldToScreenPoint(world);
    return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
}
}  // namespace

TEST(LevelScreenshot, EveryShippedLevelShowsSquaresCoinsBallAndLabels) {
    // The root is shared by the whole process, so the old one is kept here and put back by the
    // last line.
    const auto savedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(std::filesystem::path(SLIPWAY_SOURCE_DIR) / "assets");
    const size_t count = LoadDesignerData()->tiers[0]->mapLoaders.size();
    engine::TextCache texts;
    const auto out = std::filesystem::path(SLIPWAY_BINARY_DIR) / "level-shots";
    std::filesystem::create_directories(out);
    for (size_t index = 0; index < count; ++index) {
        // A fresh store in memory for each level, so no progress carries over from the level drawn
        // before.
        engine::MemoryPreferenceStore prefs;
        engine::PlayerPrefs::Use(&prefs);
        auto data = LoadDesignerData();
        data->startLevelIndex = static_cast<int32_t>(index);
        // The start index counts from 0 and this number from 1: the fifth level has index 4 and
        // number 5.
        BetweenScenes::indexer(static_cast<int32_t>(index + 1));
        engine::Engine engine(MakeBuildList(data));
        engine.LoadSceneNow("Game");
        // 120 frames of 1/60 s are two seconds of game time, all run before the single frame that
        // is drawn.
        for (int i = 0; i < 120; ++i) engine.Frame(1 / 60.f);  // the ball glides onto its spawn
        engine::Texture frame(engine::Screen::width(), engine::Screen::height());
        engine::RenderFrame(engine, frame, texts);
        engine::PngWriter::Write((out / ("level" + std::to_string(index + 1) + ".png")).string(), frame);

        const Generation& gen = *engine.FindObjectOfType<Generation>();
        const engine::Camera& camera = *engine::Camera::Main(engine);
        const std::string level = "level " + std::to_string(index + 1);
        ASSERT_TRUE(gen.haveMap) << level;
        const uint32_t ball = PixelAt(frame, camera, gen.Pers->transform().position());
        EXPECT_TRUE(Near(ball, look::kBall)) << level << " ball pixel " << std::hex << ball;
        for (auto& coin : gen.CoinG) {
            const engine::Vec3 at = coin->transform().position();
            // Cells are compared, not world positions, so a small offset within a cell does not
            // matter. ConvertToMatrix takes y before x.
            if (gen.ConvertToMatrix(at.y, at.x) == gen.ConvertToMatrix(gen.MetaPosition.y, gen.MetaPosition.x))
                continue;  // under the ball
            const uint32_t pixel = PixelAt(frame, camera, coin->transform().position());
            EXPECT_TRUE(Near(pixel, look::kGold)) << level << " coin pixel " << std::hex << pixel;
        }
        // Walls show the background; open cells away from the ball and coins show road.
        int roads = 0;
        for (size_t r = 0; r < gen.Map->size(); ++r)
            for (size_t c = 0; c < (*gen.Map)[r].size(); ++c) {
                const engine::Vec2 centre = gen.ConvertToWorld(static_cast<int32_t>(c), static_cast<int32_t>(r));
                // The sample lies 0.3 of a cell right of the centre: with cells 1 wide, that is
                // 0.2 short of the edge, still inside the same cell. ConvertToWorld above takes
                // the column first, then the row.
                const uint32_t pixel = PixelAt(frame, camera, {centre.x + gen.elementSize.x * 0.3f, centre.y, 0});
                const int32_t code = (*gen.Map)[r][c];
                if (code == Wall) {
                    EXPECT_TRUE(Near(pixel, look::kBackground)) << level << " wall " << r << "," << c;
                }
                // Road cells are counted, not checked one by one, because the ball or a coin may
                // cover the sample. One clear road cell is enough for the level, whereas each wall
                // cell has to match.
                if (code == Road && Near(pixel, look::kRoad)) ++roads;
            }
        EXPECT_GT(roads, 0) << level;
        // The labels: light ink in the top bar.
        int ink = 0;
        // Rows 60 to 159 over the full width. Pixels are stored row by row, so in a frame 400
        // wide, x 3 of row 60 is at 60 * 400 + 3 = 24003. The wider tolerance of 40 lets in
        // slightly blended ink.
        for (int y = 60; y < 160; ++y)
            for (int x = 0; x < frame.width; ++x) ink += Near(frame.pixels[y * frame.width + x], look::kInk, 40) ? 1 : 0;
        EXPECT_GT(ink, 500) << level;
        // The store is a local of this pass, so it is let go before it is destroyed.
        engine::PlayerPrefs::Use(nullptr);
    }
    engine::Resources::SetRoot(savedRoot);
}
