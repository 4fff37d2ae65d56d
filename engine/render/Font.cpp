// Font.cpp: reading the face, breaking lines and drawing glyphs with stb_truetype.
#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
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
    std::string bytes;                   // owned bytes, or
    void* mapped = nullptr;              // a mapping of the file
    size_t size = 0;
    const unsigned char* data = nullptr;
    stbtt_fontinfo info{};
    bool ok = false;
    ~Face() {
        if (mapped) munmap(mapped, size);
    }
};

namespace {

std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        size_t j = 1;
        for (; j <= static_cast<size_t>(extra) && i + j < s.size(); ++j)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
        out.push_back(cp);
        i += j;
    }
    return out;
}

}  // namespace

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

TextBitmap Font::Render(const std::string& text, int pixels, int wrapWidth) const {
    TextBitmap out;
    if (!face_->ok || pixels <= 0) return out;
    const stbtt_fontinfo& info = face_->info;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixels));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    out.lineHeight = static_cast<int>(std::ceil((ascent - descent + gap) * scale));

    // Each glyph is looked up once, with its advance and its kerning toward the next one.
    const std::vector<char32_t> codes = DecodeUtf8(text);
    std::vector<int> glyphs(codes.size());
    std::vector<float> advances(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) glyphs[i] = stbtt_FindGlyphIndex(&info, static_cast<int>(codes[i]));
    for (size_t i = 0; i < codes.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyphs[i], &advance, &bearing);
        if (i + 1 < codes.size() && codes[i + 1] != U'\n') advance += stbtt_GetGlyphKernAdvance(&info, glyphs[i], glyphs[i + 1]);
        advances[i] = codes[i] == U'\n' ? 0 : advance * scale;
    }

    // Lines as ranges of glyphs: broken at newlines always, before a word that would pass the width.
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines{{0, 0, 0}};
    auto widthOf = [&](size_t begin, size_t end) {
        while (end > begin && codes[end - 1] == U' ') --end;  // trailing spaces take no room
        float w = 0;
        for (size_t i = begin; i < end; ++i) w += advances[i];
        return w;
    };
    for (size_t i = 0; i < codes.size();) {
        if (codes[i] == U'\n') {
            lines.back().end = i;
            lines.push_back({i + 1, i + 1, 0});
            ++i;
            continue;
        }
        size_t wordEnd = i;
        while (wordEnd < codes.size() && codes[wordEnd] != U' ' && codes[wordEnd] != U'\n') ++wordEnd;
        while (wordEnd < codes.size() && codes[wordEnd] == U' ') ++wordEnd;
        Line& line = lines.back();
        if (wrapWidth > 0 && line.end > line.begin && widthOf(line.begin, wordEnd) > wrapWidth) lines.push_back({i, i, 0});
        lines.back().end = wordEnd;
        i = wordEnd;
    }
    float widest = 0;
    for (auto& l : lines) widest = std::max(widest, l.width = widthOf(l.begin, l.end));

    out.width = static_cast<int>(std::ceil(widest)) + 2;
    out.height = out.lineHeight * static_cast<int>(lines.size());
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    std::vector<unsigned char> glyph;
    for (size_t li = 0; li < lines.size(); ++li) {
        out.lineWidths.push_back(static_cast<int>(std::ceil(lines[li].width)));
        const int baseline = static_cast<int>(std::lround(static_cast<float>(li * out.lineHeight) + ascent * scale));
        float x = 1;  // one pixel of margin for edges that lean left
        for (size_t i = lines[li].begin; i < lines[li].end; x += advances[i], ++i) {
            const float shiftX = x - std::floor(x);
            int x0, y0, x1, y1;
            stbtt_GetGlyphBitmapBoxSubpixel(&info, glyphs[i], scale, scale, shiftX, 0, &x0, &y0, &x1, &y1);
            const int gw = x1 - x0, gh = y1 - y0;
            if (gw <= 0 || gh <= 0) continue;
            glyph.assign(static_cast<size_t>(gw) * gh, 0);
            stbtt_MakeGlyphBitmapSubpixel(&info, glyph.data(), gw, gh, gw, scale, scale, shiftX, 0, glyphs[i]);
            // Neighbouring glyphs may overlap: keep the stronger coverage.
            const int ox = static_cast<int>(std::floor(x)) + x0, oy = baseline + y0;
            for (int gy = 0; gy < gh; ++gy)
                for (int gx = 0; gx < gw; ++gx) {
                    const int px = ox + gx, py = oy + gy;
                    if (px < 0 || py < 0 || px >= out.width || py >= out.height) continue;
                    uint8_t& dst = out.coverage[static_cast<size_t>(py) * out.width + px];
                    dst = std::max(dst, glyph[static_cast<size_t>(gy) * gw + gx]);
                }
        }
    }
    return out;
}

}  // namespace engine
