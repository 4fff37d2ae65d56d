// TextCache.cpp: breaking a text into lines and putting its kept glyphs together into a mask.
#include "engine/render/TextCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Turns UTF-8 text into a coverage mask and keeps the pieces for the next ask. Get looks for the
// whole text first; on a miss LayOut decodes it, measures and kerns the letters, breaks the lines,
// then blends in the glyphs that GlyphOf draws or finds. One mutex guards the maps and the byte
// count. It is not recursive, so Get and GlyphOf take it only briefly and let go before layout or
// drawing, while LetterOf expects its caller to hold it.
std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The shift leaves just the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or
        // three following bytes. For C3 A9 that is 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        size_t j = 1;
        for (; j <= static_cast<size_t>(extra) && i + j < s.size(); ++j)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
        out.push_back(cp);
        // j is the number of bytes used and at least 1, so the loop moves on even when the text
        // ends inside a sequence.
        i += j;
    }
    return out;
}

// Weight at bit 62 and pixel size from bit 32 up, which leaves the low 32 bits for a letter's
// code, or for a glyph index with its shift.
uint64_t SizeKey(bool bold, int pixels) {
    return static_cast<uint64_t>(bold) << 62 | static_cast<uint64_t>(static_cast<uint32_t>(pixels))
                                                   << 32;
}

}  // namespace

TextCache::Letter TextCache::LetterOf(const Font& font, bool bold, int pixels, char32_t code) {
    const uint64_t key = SizeKey(bold, pixels) | (code & 0x1FFFFF);
    if (auto it = letters_.find(key); it != letters_.end()) return it->second;
    Letter letter;
    letter.glyph = font.GlyphIndex(code);
    letter.advance = font.Advance(letter.glyph, 0, pixels);
    return letters_.emplace(key, letter).first->second;
}

std::shared_ptr<const Font::Glyph> TextCache::GlyphOf(const Font& font, bool bold, int pixels,
                                                      int glyph, int shift) {
    // The shift, 0 to 3, sits just above the 24 bits of the glyph index, so each sub-pixel offset
    // of a glyph has its own entry.
    const uint64_t key =
        SizeKey(bold, pixels) | static_cast<uint64_t>(shift) << 24 | (glyph & 0xFFFFFF);
    {
        std::lock_guard lock(mutex_);
        if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    }
    // Drawn with the cache unlocked, so the strips of a frame draw different glyphs at once.
    auto drawn = std::make_shared<const Font::Glyph>(
        font.Draw(glyph, pixels, static_cast<float>(shift) / kShifts));
    std::lock_guard lock(mutex_);
    if (glyphs_.size() >= kMaxGlyphs) glyphs_.clear();  // masks handed out keep their own glyphs
    // Two threads may have drawn the same glyph meanwhile; try_emplace keeps the first and both
    // get that one.
    return glyphs_.try_emplace(key, std::move(drawn)).first->second;
}

std::shared_ptr<const TextBitmap> TextCache::Get(const std::string& text, int pixels, bool bold,
                                                 int wrapWidth) {
    const Font* font = faces_.Get(bold);
    if (!font) return nullptr;
    if (pixels <= 0) return std::make_shared<TextBitmap>();
    TextKey key{text, pixels, bold, wrapWidth};
    {
        std::lock_guard lock(mutex_);
        if (auto it = texts_.find(key); it != texts_.end()) return it->second;
    }
    // Must run without the lock: LayOut and GlyphOf lock the same mutex themselves.
    std::shared_ptr<const TextBitmap> made = LayOut(font, text, pixels, bold, wrapWidth);
    const size_t bytes = made->coverage.size() + sizeof(TextBitmap) + text.size();
    std::lock_guard lock(mutex_);
    if (textBytes_ + bytes > kMostTextBytes) {  // masks handed out live on with their ops
        texts_.clear();
        textBytes_ = 0;
    }
    // Bytes are counted only when the entry is new; if another thread stored this text first,
    // counting again would make textBytes_ drift from what texts_ holds.
    if (texts_.try_emplace(std::move(key), made).second) textBytes_ += bytes;
    return made;
}

std::shared_ptr<const TextBitmap> TextCache::LayOut(const Font* font, const std::string& text,
                                                    int pixels, bool bold, int wrapWidth) {
    auto out = std::make_shared<TextBitmap>();
    out->lineHeight = font->LineHeight(pixels);
    const float ascent = font->Ascent(pixels);

    // Each letter's glyph and advance, with its kerning toward the next one.
    const std::vector<char32_t> codes = DecodeUtf8(text);
    std::vector<int> glyphs(codes.size());
    std::vector<float> advances(codes.size());
    {
        std::lock_guard lock(mutex_);
        for (size_t i = 0; i < codes.size(); ++i) {
            const Letter letter = LetterOf(*font, bold, pixels, codes[i]);
            glyphs[i] = letter.glyph;
            advances[i] = codes[i] == U'\n' ? 0 : letter.advance;
        }
    }
    // Replaces the plain advance by the kerned one: with 10 alone and 9 before the next glyph, 10
    // + (9 - 10) = 9. Pairs with a newline are skipped, as those letters never stand side by side.
    for (size_t i = 0; i + 1 < codes.size(); ++i)
        if (codes[i] != U'\n' && codes[i + 1] != U'\n')
            advances[i] += font->Advance(glyphs[i], glyphs[i + 1], pixels) -
                           font->Advance(glyphs[i], 0, pixels);

    // Lines as ranges of letters: broken at newlines always, before a word that would pass the
    // width.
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
            // The new line starts empty, so a text ending in a newline still gets a last blank
            // line in the height.
            lines.push_back({i + 1, i + 1, 0});
            ++i;
            continue;
        }
        size_t wordEnd = i;
        while (wordEnd < codes.size() && codes[wordEnd] != U' ' && codes[wordEnd] != U'\n')
            ++wordEnd;
        while (wordEnd < codes.size() && codes[wordEnd] == U' ') ++wordEnd;
        Line& line = lines.back();
        // A word goes to a new line only if the current one already has something, so a word wider
        // than wrapWidth stands alone and overflows rather than leaving an empty line above it.
        if (wrapWidth > 0 && line.end > line.begin && widthOf(line.begin, wordEnd) > wrapWidth)
            lines.push_back({i, i, 0});
        // Asks for lines.back() again, since the push_back may have moved the storage `line`
        // refers to.
        lines.back().end = wordEnd;
        i = wordEnd;
    }
    float widest = 0;
    for (auto& l : lines) widest = std::max(widest, l.width = widthOf(l.begin, l.end));

    // One pixel of margin on each side: a widest line of 20.3 gives 21 + 2 = 23.
    out->width = static_cast<int>(std::ceil(widest)) + 2;
    out->height = out->lineHeight * static_cast<int>(lines.size());
    out->coverage.assign(static_cast<size_t>(out->width) * out->height, 0);
    for (size_t li = 0; li < lines.size(); ++li) {
        out->lineWidths.push_back(static_cast<int>(std::ceil(lines[li].width)));
        const int baseline =
            static_cast<int>(std::lround(static_cast<float>(li * out->lineHeight) + ascent));
        float x = 1;  // one pixel of margin for edges that lean left
        for (size_t i = lines[li].begin; i < lines[li].end; x += advances[i], ++i) {
            // The pen's sub-pixel offset, to the nearest kept one; a carry moves to the next pixel.
            int whole = static_cast<int>(std::floor(x));
            // With four shifts, x = 5.9 gives 0.9 * 4 = 3.6, rounded to 4, which becomes pixel 6
            // with shift 0.
            int shift = static_cast<int>(std::lround((x - whole) * kShifts));
            if (shift == kShifts) ++whole, shift = 0;
            const std::shared_ptr<const Font::Glyph> glyph =
                GlyphOf(*font, bold, pixels, glyphs[i], shift);
            // Neighbouring glyphs may overlap: keep the stronger coverage.
            const int ox = whole + glyph->left, oy = baseline + glyph->top;
            for (int gy = 0; gy < glyph->height; ++gy) {
                const int py = oy + gy;
                if (py < 0 || py >= out->height) continue;
                uint8_t* row = &out->coverage[static_cast<size_t>(py) * out->width];
                const uint8_t* from = &glyph->coverage[static_cast<size_t>(gy) * glyph->width];
                // Clips the glyph to the mask on both sides. Trailing spaces are left out of the
                // width but still walked here, so the pen can run past the right edge.
                for (int gx = std::max(0, -ox); gx < std::min(glyph->width, out->width - ox); ++gx)
                    row[ox + gx] = std::max(row[ox + gx], from[gx]);
            }
        }
    }
    return out;
}

}  // namespace engine
