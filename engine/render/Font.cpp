// Font.cpp: parsing a face and drawing its glyphs with stb_truetype.
#include "engine/render/Font.h"

#include <cmath>
#include <span>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

uint32_t BigEndian(const unsigned char* p, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | p[i];
    return value;
}

// stb_truetype trusts the file's table directory: a truncated or foreign file is refused here
// before it could read past the end.
bool TablesFit(std::span<const unsigned char> data, int offset) {
    const size_t size = data.size(), start = static_cast<size_t>(offset);
    if (offset < 0 || start > size || size - start < 12) return false;
    const size_t tables = BigEndian(&data[start + 4], 2);
    if ((size - start - 12) / 16 < tables) return false;
    for (size_t i = 0; i < tables; ++i) {
        const unsigned char* entry = &data[start + 12 + 16 * i];
        const size_t at = BigEndian(entry + 8, 4), length = BigEndian(entry + 12, 4);
        if (at > size || length > size - at) return false;
    }
    return true;
}

}  // namespace

struct Font::Face {
    FontBytes bytes;
    stbtt_fontinfo info{};
    bool ok = false;
};

Font::Font(FontBytes bytes) : face_(std::make_unique<Face>()) {
    face_->bytes = std::move(bytes);
    const std::span<const unsigned char> data = face_->bytes.data;
    // A collection's header is 16 bytes before its first offset; a lone font needs only 4.
    if (data.size() < 16) return;
    const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
    face_->ok = TablesFit(data, offset) && stbtt_InitFont(&face_->info, data.data(), offset) != 0;
}

Font::~Font() = default;
bool Font::valid() const { return face_->ok; }

float Font::Scale(int pixels) const {
    return stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(pixels));
}

float Font::Ascent(int pixels) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    return ascent * Scale(pixels);
}

int Font::LineHeight(int pixels) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    return static_cast<int>(std::ceil((ascent - descent + gap) * Scale(pixels)));
}

int Font::GlyphIndex(char32_t code) const {
    return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(code));
}

float Font::Advance(int glyph, int next, int pixels) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &bearing);
    if (next) advance += stbtt_GetGlyphKernAdvance(&face_->info, glyph, next);
    return advance * Scale(pixels);
}

Font::Glyph Font::Draw(int glyph, int pixels, float shiftX) const {
    Glyph out;
    const float scale = Scale(pixels);
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBoxSubpixel(&face_->info, glyph, scale, scale, shiftX, 0, &x0, &y0, &x1,
                                    &y1);
    if (x1 <= x0 || y1 <= y0) return out;
    out = {x0, y0, x1 - x0, y1 - y0, {}};
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    stbtt_MakeGlyphBitmapSubpixel(&face_->info, out.coverage.data(), out.width, out.height,
                                  out.width, scale, scale, shiftX, 0, glyph);
    return out;
}

}  // namespace engine
