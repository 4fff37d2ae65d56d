// PngWriter.h: saves a texture as an RGB PNG, quickly and in little memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Deflate.h"
#include "engine/render/Texture.h"

namespace engine {

/// Builds a PNG a row at a time, top row first, so a frame can be drawn and saved in bands.
/// The colour channels of every pixel are kept (alpha is dropped: frames are opaque). The
/// data is compressed with runs only (a pixel equal to the one on its left or above), which
/// suits flat game frames and keeps the writer fast; any PNG reader opens the result.
class PngStream {
public:
    PngStream(int width, int height);
    /// One row of `width` 0xAARRGGBB pixels.
    void AddRow(const uint32_t* pixels);
    /// The whole file; call once, after the last row.
    std::vector<uint8_t> Finish();

private:
    int width_, height_, rows_ = 0;
    DeflateStream z_;
    std::vector<uint8_t> row_, above_;
    std::vector<uint32_t> previous_;
};

class PngWriter {
public:
    /// The whole file in memory.
    static std::vector<uint8_t> Encode(const Texture& image);
    /// False (and a warning in the log) when the file cannot be written.
    static bool Write(const std::string& path, const Texture& image);
    static bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
};

}  // namespace engine
