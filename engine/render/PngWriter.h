// PngWriter.h: saves pictures as RGB PNG files, quickly, in little memory, a strip at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Deflate.h"
#include "engine/render/Texture.h"

namespace engine {

/// Compresses consecutive scanlines of a picture, top first. The colour channels of every
/// pixel are kept (alpha is dropped: frames are opaque). Only runs of whole pixels are
/// looked for (pixels equal to the one on their left, or to those above), which suits flat
/// game frames and keeps the writer fast; any PNG reader opens the result. Strips of one
/// picture can be compressed apart, on several threads, and joined by `PngFile`.
class PngRows {
public:
    explicit PngRows(int width);
    /// One row of `width` 0xAARRGGBB pixels.
    void AddRow(const uint32_t* pixels);
    /// Ends this strip's data.
    std::vector<uint8_t> Finish() { return deflate_.Finish(); }
    const Adler32& checksum() const { return adler_; }

private:
    void Runs(const uint32_t* row, const uint32_t* above);
    void Copies(int pixels, int distance);
    int width_;
    bool first_ = true;
    DeflatePiece deflate_;
    Adler32 adler_;
    std::vector<uint32_t> above_;
};

/// A whole PNG file from its strips, in order.
std::vector<uint8_t> PngFile(int width, int height, std::vector<PngRows>& strips);

class PngWriter {
public:
    /// The whole file in memory.
    static std::vector<uint8_t> Encode(const Texture& image);
    /// False (and a warning in the log) when the file cannot be written.
    static bool Write(const std::string& path, const Texture& image);
    static bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
};

}  // namespace engine
