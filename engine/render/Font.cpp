// Font.cpp: parsing a face and drawing its glyphs with stb_truetype.
#include "engine/render/Font.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>
#include <vector>

#include "engine/render/FontCheck.h"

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

// The largest glyph drawn, in ems: a bigger box is a damaged font's.
constexpr int kWidestGlyphEms = 8;

}  // namespace

struct Font::Face {
    FontBytes bytes;
    stbtt_fontinfo info{};
    bool ok = false;
    std::string fault;
    // A glyph index the font has, else 0 (the missing glyph).
    int Known(int glyph) const { return glyph > 0 && glyph < info.numGlyphs ? glyph : 0; }
};

Font::Font(FontBytes bytes) : face_(std::make_unique<Face>()) {
    face_->bytes = std::move(bytes);
    const std::span<const unsigned char> data = face_->bytes.data;
    // A collection's header is 16 bytes before its first offset; a lone font needs only 4.
    if (data.size() < 16) {
        face_->fault = "it is too short to be a font";
        return;
    }
    // stb_truetype trusts the file: whatever it would read past an end is refused here first.
    const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (std::optional<std::string> fault = TrueTypeFault(data, offset)) {
        face_->fault = *fault;
        return;
    }
    face_->ok = stbtt_InitFont(&face_->info, data.data(), offset) != 0;
    if (!face_->ok) face_->fault = "it is not a TrueType font";
}

Font::~Font() = default;
bool Font::valid() const { return face_->ok; }
const std::string& Font::fault() const { return face_->fault; }
const std::string& Font::path() const { return face_->bytes.path; }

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
    if (code > 0x10FFFF) return 0;
    // A character map may name glyphs the font does not have.
    return face_->Known(stbtt_FindGlyphIndex(&face_->info, static_cast<int>(code)));
}

float Font::Advance(int glyph, int next, int pixels) const {
    int advance = 0, bearing = 0;
    glyph = face_->Known(glyph);
    stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &bearing);
    if (next) advance += stbtt_GetGlyphKernAdvance(&face_->info, glyph, face_->Known(next));
    return advance * Scale(pixels);
}

Font::Glyph Font::Draw(int glyph, int pixels, float shiftX) const {
    Glyph out;
    const float scale = Scale(pixels);
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&face_->info, face_->Known(glyph), &vertices);
    const std::unique_ptr<stbtt_vertex, void (*)(stbtt_vertex*)> freed(
        vertices, [](stbtt_vertex* v) { STBTT_free(v, nullptr); });
    if (count <= 0) return out;
    // The box of the outline itself, not the one the glyph's header claims: a damaged font's
    // points may lie outside that, and the rasterizer needs every point on its bitmap.
    int left = INT_MAX, right = INT_MIN, bottom = INT_MAX, top = INT_MIN;
    auto add = [&](int x, int y) {
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
    };
    for (int i = 0; i < count; ++i) {
        add(vertices[i].x, vertices[i].y);
        if (vertices[i].type == STBTT_vcurve) add(vertices[i].cx, vertices[i].cy);
    }
    const int x0 = static_cast<int>(std::floor(left * scale + shiftX));
    const int y0 = static_cast<int>(std::floor(-top * scale));
    const int x1 = static_cast<int>(std::ceil(right * scale + shiftX));
    const int y1 = static_cast<int>(std::ceil(-bottom * scale));
    const int widest = kWidestGlyphEms * pixels + 2;
    if (x1 <= x0 || y1 <= y0 || x1 - x0 > widest || y1 - y0 > widest) return out;
    out = {x0, y0, x1 - x0, y1 - y0, {}};
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    stbtt__bitmap bitmap{out.width, out.height, out.width, out.coverage.data()};
    stbtt_Rasterize(&bitmap, 0.35f, vertices, count, scale, scale, shiftX, 0, x0, y0, 1, nullptr);
    return out;
}

}  // namespace engine
