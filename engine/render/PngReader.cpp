// PngReader.cpp: stb_image decodes the file to RGBA bytes; they are packed in our pixel order.
#include "engine/render/PngReader.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <cstdint>
#include <memory>

namespace engine {

// Decodes a PNG through stb_image and repacks its bytes into the texture's pixel order. Four
// channels are requested whatever the file holds, so the loop can step four bytes per pixel. The
// decoded buffer is freed on every return path by its unique_ptr.
std::optional<Texture> ReadPng(const std::string& path, std::string* error) {
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba(
        stbi_load(path.c_str(), &width, &height, &channels, 4), stbi_image_free);
    if (!rgba) {
        if (error) *error = "cannot read " + path + ": " + stbi_failure_reason();
        return std::nullopt;
    }
    Texture out(width, height);
    const stbi_uc* byte = rgba.get();
    for (uint32_t& pixel : out.pixels) {
        // The bytes arrive as red, green, blue, alpha: 10 20 30 FF becomes 0xFF102030.
        pixel =
            uint32_t{byte[3]} << 24 | uint32_t{byte[0]} << 16 | uint32_t{byte[1]} << 8 | byte[2];
        byte += 4;
    }
    return out;
}

}  // namespace engine
