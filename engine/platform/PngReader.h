// PngReader.h: reads a picture file back into a texture, for checking screenshots.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// Reads a PNG (or any picture SDL_image knows) into 0xAARRGGBB pixels, row 0 at the top.
/// Absent, with `error` set, when the file or the picture library cannot be read.
std::optional<Texture> ReadPng(const std::string& path, std::string* error = nullptr);

}  // namespace engine
