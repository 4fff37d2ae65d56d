// Font.cpp: reading the face, breaking lines and drawing glyphs with stb_truetype.
#include "engine/render/Font.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

struct Font::Face {
    std::string bytes;       // owned bytes, or
    void* mapped = nullptr;  // a mapping of the file
    size_t size = 0;
    const unsigned char* data = nullptr;
    stbtt_fontinfo info{};
    bool ok = false;
    ~Face() {
        if (mapped) munmap(mapped, size);
    }
};

Font::Font() : face_(std::make_unique<Face>()) {}

Font::Font(std::string bytes) : Font() {
    face_->bytes = std::move(bytes);
    face_->data = reinterpret_cast<const unsigned char*>(face_->bytes.data());
    face_->size = face_->bytes.size();
    Parse();
}

std::unique_ptr<Font> Font::Map(const std::string& path) {
    std::unique_ptr<Font> font(new Font());
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return font;
    struct stat info {};
    if (fstat(fd, &info) == 0 && info.st_size > 0) {
        void* p = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            font->face_->mapped = p;
            font->face_->size = static_cast<size_t>(info.st_size);
            font->face_->data = static_cast<const unsigned char*>(p);
        }
    }
    close(fd);
    font->Parse();
    return font;
}

bool Font::Parse() {
    const unsigned char* data = face_->data;
    face_->ok = data && face_->size > 0 &&
                stbtt_InitFont(&face_->info, data, stbtt_GetFontOffsetForIndex(data, 0)) != 0;
    return face_->ok;
}

Font::~Font() = default;
bool Font::valid() const { return face_->ok; }

std::string Font::PathOf(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

Font* Font::Get(bool bold) {
    // Each face is read once, on first use, safely even when strips of a frame ask at once.
    auto load = [](bool b) {
        std::unique_ptr<Font> face = Map(PathOf(b));
        if (face->valid()) return face;
        Log::Warning("Font " + PathOf(b) + " could not be read; text is not drawn");
        return std::unique_ptr<Font>();
    };
    static const std::unique_ptr<Font> regular = load(false);
    static const std::unique_ptr<Font> boldFace = load(true);
    return bold ? boldFace.get() : regular.get();
}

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
