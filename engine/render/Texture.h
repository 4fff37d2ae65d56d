// Texture.h: a picture of 32-bit pixels that the game draws into and a raw image shows.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// 0xAARRGGBB pixels, stored row by row with row 0 at the top; no mip chain.
/// `SetPixel` counts y from the bottom row, as pictures are drawn; writes outside are dropped.
class Texture {
public:
    Texture(int width, int height);
    /// Every pixel starts as `fill` (one pass over fresh memory instead of two).
    Texture(int width, int height, Color fill);

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  ///< width * height, row 0 at the top

    /// Pixel (x, y) with (0, 0) the bottom-left corner; outside the picture does nothing.
    void SetPixel(int x, int y, Color color);
    /// 0 outside the picture.
    uint32_t GetPixel(int x, int y) const;
    /// Every pixel to one colour.
    void Fill(Color color);
    /// Marks the pixels changed, so a renderer uploads them again.
    void Apply() { ++version_; }
    unsigned version() const { return version_; }

    static uint32_t Pack(Color color);
    static Color Unpack(uint32_t argb);

private:
    unsigned version_ = 0;
};

}  // namespace engine
