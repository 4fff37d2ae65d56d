// PngReader.h: reads a picture file back into a texture, for checking screenshots.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// Reads a PNG into 0xAARRGGBB pixels, row 0 at the top.
/// Absent, with `error` set, when the file cannot be read or decoded.
std::optional<Texture> ReadPng(const std::string& path, std::string* error = nullptr);

}  // namespace engine
