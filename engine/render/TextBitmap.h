// TextBitmap.h: a line-broken text drawn as an anti-aliased coverage mask.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// One byte of coverage (0..255) per pixel, row 0 at the top.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
    /// Width of each line, for aligning them one by one.
    std::vector<int> lineWidths;
    int lineHeight = 0;
};

}  // namespace engine
