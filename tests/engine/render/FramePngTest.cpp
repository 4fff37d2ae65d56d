// FramePngTest.cpp: a frame drawn in strips and bands saves exactly what one whole frame
// shows.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/render/FramePng.h"
#include "engine/render/PngReader.h"
#include "engine/render/PngWriter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/render_scene.h"

using namespace engine;
using slipway::testing::kBlue;
using slipway::testing::kGreen;
using slipway::testing::kRed;
using slipway::testing::RenderScene;

TEST(FramePng, StripsAndBandsMatchAWholeFrameDrawing) {
    RenderScene scene;
    scene.Sprite({-1, 2, 0}, 1.5f, kRed, SpriteShape::Circle);
    // The three sprites overlap, so equal pixels also prove that the strips keep the order in
    // which shapes cover each other.
    scene.Sprite({1, -3, 0}, 2, kGreen, SpriteShape::RoundedSquare);
    auto turned = scene.Sprite({0, 0, 0}, 1, kBlue);
    turned->transform().SetLocalEulerAngles({0, 0, 33});
    auto panel = scene.Widget({500, 180}, {0, 250});  // crosses several band edges
    panel->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    auto label = scene.Widget({500, 180}, {0, 250})->AddComponent<Text>();
    label->text = "Strips of one frame";
    label->fontSize = 60;
    label->alignment = TextAlignment::MiddleCenter;
    const Texture& whole = scene.Draw();

    const std::string path = ::testing::TempDir() + "frame_strips.png";
    for (int strips : {1, 3, 7}) {
        // A new cache for each count of strips, so no round can lean on glyphs that an earlier one
        // laid out.
        TextCache texts;
        ASSERT_TRUE(PngWriter::WriteFile(
            path, DrawFramePng(BuildFrameDrawList(scene.engine), 720, 1280, texts, strips)));
        std::string error;
        auto back = ReadPng(path, &error);
        ASSERT_TRUE(back) << error;
        ASSERT_EQ(back->width, 720);
        ASSERT_EQ(back->height, 1280);
        int different = 0;
        // Alpha is forced to 255 on the read side only, so the whole frame must itself be opaque
        // or its pixels count as different. The size checks above keep this index inside `back`.
        // Differences are counted rather than expected one by one, which gives one message instead
        // of up to 921,600.
        for (size_t i = 0; i < whole.pixels.size(); ++i)
            different += (back->pixels[i] | 0xFF000000u) != whole.pixels[i];
        EXPECT_EQ(different, 0) << strips << " strips";
    }
    // Each round writes over the same file, so one removal is enough.
    std::remove(path.c_str());
}
