// PngWriter.h: saves a texture as an RGB PNG, quickly and in little memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// The colour channels of every pixel (alpha is dropped: frames are opaque). The data is
/// compressed with runs only (a pixel equal to the one on its left or above), which suits
/// flat game frames and keeps the writer fast; any PNG reader opens the result.
class PngWriter {
public:
    /// The whole file in memory.
    static std::vector<uint8_t> Encode(const Texture& image);
    /// False (and a warning in the log) when the file cannot be written.
    static bool Write(const std::string& path, const Texture& image);
};

}  // namespace engine
