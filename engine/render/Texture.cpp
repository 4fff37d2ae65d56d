// Texture.cpp: pixel access and colour packing for textures.
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Errors.h"

namespace engine {
namespace {
uint32_t Channel(float v) {
    return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Texture::Texture(int w, int h) : Texture(w, h, Color{0, 0, 0, 0}) {}

Texture::Texture(int w, int h, Color fill) : width(w), height(h) {
    if (w < 0 || h < 0) throw ArgumentError("a texture cannot have a negative size");
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), Pack(fill));
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;  // callers may run one past an edge
    pixels[static_cast<size_t>(height - 1 - y) * width + x] = Pack(color);
}

uint32_t Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<size_t>(height - 1 - y) * width + x];
}

void Texture::Fill(Color color) {
    if (pixels.empty()) return;
    // One row by hand, the rest copied from it: copying runs at memory speed.
    const uint32_t packed = Pack(color);
    std::fill_n(pixels.data(), width, packed);
    for (int y = 1; y < height; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * width, pixels.data(),
                    static_cast<size_t>(width) * 4);
}

uint32_t Texture::Pack(Color c) {
    return Channel(c.a) << 24 | Channel(c.r) << 16 | Channel(c.g) << 8 | Channel(c.b);
}

Color Texture::Unpack(uint32_t argb) {
    auto at = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
    return {at(16), at(8), at(0), at(24)};
}

}  // namespace engine
