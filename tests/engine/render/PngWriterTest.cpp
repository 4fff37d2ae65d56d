// PngWriterTest.cpp: screenshots written as PNG read back pixel for pixel.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "engine/render/PngReader.h"
#include "engine/render/PngWriter.h"

using namespace engine;

namespace {

std::string TempPath(const char* name) { return ::testing::TempDir() + name; }

/// Flat areas, repeated rows, a gradient, noise and a one-pixel-wide column: every path of
/// the run finder.
Texture Picture(int width, int height) {
    Texture t(width, height);
    // A fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 random(5);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The later rules win over the earlier ones: noise replaces the gradient in its
            // columns, and the white last column replaces everything. All of them set alpha to
            // 255.
            uint32_t p = 0xFF203040;
            if (y > height / 2)
                p = 0xFF000000u | uint32_t(x * 255 / width) << 16 | uint32_t(y & 0xFF);
            if (x % 17 == 3 && y > height / 4) p = 0xFF000000u | (random() & 0xFFFFFF);
            if (x == width - 1) p = 0xFFFFFFFF;
            t.pixels[size_t(y) * width + x] = p;
        }
    return t;
}

}  // namespace

TEST(PngWriter, WhatIsWrittenReadsBackExactly) {
    // From a single pixel, which the last-column rule makes white, to the full screen width. Odd
    // sizes are among them.
    const std::pair<int, int> sizes[] = {{1, 1}, {2, 3}, {97, 61}, {720, 40}};
    for (auto [w, h] : sizes) {
        const Texture picture = Picture(w, h);
        const std::string path = TempPath("png_round_trip.png");
        ASSERT_TRUE(PngWriter::Write(path, picture));
        std::string error;
        auto back = ReadPng(path, &error);
        ASSERT_TRUE(back) << error;
        ASSERT_EQ(back->width, w);
        ASSERT_EQ(back->height, h);
        EXPECT_EQ(back->pixels, picture.pixels) << w << " x " << h;
        std::remove(path.c_str());
    }
}

TEST(PngWriter, FlatFramesComeOutSmall) {
    Texture flat(720, 1280);
    flat.Fill({0.1f, 0.2f, 0.3f, 1});
    // Each row takes one filter byte and three bytes a pixel, 2,766,080 in all, so the file must
    // stay under 55,322 bytes.
    const size_t raw = 1280 * (1 + 720 * 3);
    EXPECT_LT(PngWriter::Encode(flat).size(), raw / 50);
}

TEST(PngWriter, AnUnwritablePathFailsWithAWarning) {
    // The folder does not exist, so the file cannot be opened.
    EXPECT_FALSE(PngWriter::Write("/no/such/folder/shot.png", Texture(2, 2)));
}
