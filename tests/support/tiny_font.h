// tiny_font.h: a TrueType file of a few glyphs, written from parts, for tests of what a damaged
// font does to the reader.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

/// Appends `value` big-endian in `bytes` bytes.
inline void PutBig(std::string& out, uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

/// A glyph's box, for its header.
struct GlyphBox {
    int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// A glyph of one contour through `points` (on the curve unless `flags` says otherwise), its
/// coordinates written as words.
inline std::string SimpleGlyph(GlyphBox box, const std::vector<std::pair<int, int>>& points,
                               const std::vector<uint8_t>& flags = {}) {
    std::string out;
    PutBig(out, 1, 2);  // one contour
    for (int16_t v : {box.x0, box.y0, box.x1, box.y1}) PutBig(out, static_cast<uint16_t>(v), 2);
    PutBig(out, static_cast<uint32_t>(points.size() - 1), 2);  // its last point
    PutBig(out, 0, 2);                                         // no instructions
    for (size_t i = 0; i < points.size(); ++i)
        out += static_cast<char>(i < flags.size() ? flags[i] : 1);
    for (int axis = 0; axis < 2; ++axis) {
        int last = 0;
        for (const auto& [x, y] : points) {
            const int value = axis == 0 ? x : y;
            PutBig(out, static_cast<uint16_t>(value - last), 2);
            last = value;
        }
    }
    return out;
}

/// One component of a composite glyph: glyph `glyph` moved by dx, dy (word offsets).
struct Component {
    uint16_t glyph = 1;
    int16_t dx = 0, dy = 0;
    uint16_t flags = 0x0003;  // offsets as words, placed by x and y
};

inline std::string CompositeGlyph(GlyphBox box, const std::vector<Component>& parts) {
    std::string out;
    PutBig(out, 0xFFFF, 2);  // -1 contours: a composite
    for (int16_t v : {box.x0, box.y0, box.x1, box.y1}) PutBig(out, static_cast<uint16_t>(v), 2);
    for (size_t i = 0; i < parts.size(); ++i) {
        const Component& c = parts[i];
        PutBig(out, c.flags | (i + 1 < parts.size() ? 0x20 : 0), 2);  // 0x20: more follow
        PutBig(out, c.glyph, 2);
        PutBig(out, static_cast<uint16_t>(c.dx), 2);
        PutBig(out, static_cast<uint16_t>(c.dy), 2);
    }
    return out;
}

/// The file's parts; Build() writes them as a font. Glyph 0 is empty; 'A' and on map to glyphs
/// 1 and on through a format 6 character map.
struct TinyFont {
    std::vector<std::string> glyphs{
        "", SimpleGlyph({100, 0, 600, 700}, {{100, 0}, {100, 700}, {600, 700}, {600, 0}})};
    uint16_t unitsPerEm = 1000;
    uint16_t locFormat = 1;
    int longMetrics = 0;       // glyphs with their own advance in hhea; 0: every glyph, -1: none
    std::string characterMap;  // empty: format 6 from 'A' to the last glyph

    std::string Build() const {
        const uint32_t count = static_cast<uint32_t>(glyphs.size());
        std::string glyf, loca, hmtx;
        for (const std::string& g : glyphs) {
            PutBig(loca, static_cast<uint32_t>(glyf.size()), 4);
            glyf += g;
            if (glyf.size() % 2) glyf += '\0';
        }
        PutBig(loca, static_cast<uint32_t>(glyf.size()), 4);
        const uint32_t metrics = longMetrics == 0 ? count : longMetrics < 0 ? 0 : longMetrics;
        for (uint32_t i = 0; i < std::max(metrics, 1u); ++i) {
            PutBig(hmtx, 700, 2);
            PutBig(hmtx, 100, 2);
        }
        std::string head;
        PutBig(head, 0x00010000, 4);
        PutBig(head, 0x00010000, 4);
        PutBig(head, 0, 4);
        PutBig(head, 0x5F0F3CF5, 4);
        PutBig(head, 0, 2);
        PutBig(head, unitsPerEm, 2);
        head += std::string(16, '\0');  // created, modified
        for (int v : {0, -200, 1000, 800}) PutBig(head, static_cast<uint16_t>(v), 2);
        head += std::string(6, '\0');  // style, smallest size, direction
        PutBig(head, locFormat, 2);
        PutBig(head, 0, 2);
        std::string hhea;
        PutBig(hhea, 0x00010000, 4);
        for (int v : {800, -200, 0}) PutBig(hhea, static_cast<uint16_t>(v), 2);
        hhea += std::string(24, '\0');
        PutBig(hhea, metrics, 2);
        std::string maxp;
        PutBig(maxp, 0x00005000, 4);
        PutBig(maxp, count, 2);
        std::string map = characterMap;
        if (map.empty()) {
            PutBig(map, 6, 2);
            PutBig(map, 10 + 2 * (count - 1), 2);
            PutBig(map, 0, 2);
            PutBig(map, 'A', 2);
            PutBig(map, count - 1, 2);
            for (uint32_t g = 1; g < count; ++g) PutBig(map, g, 2);
        }
        std::string cmap;
        PutBig(cmap, 0, 2);
        PutBig(cmap, 1, 2);
        PutBig(cmap, 3, 2);  // Microsoft, Unicode BMP
        PutBig(cmap, 1, 2);
        PutBig(cmap, 12, 4);
        cmap += map;

        // Tags in order, as a font lists them.
        const std::vector<std::pair<const char*, const std::string*>> tables{
            {"cmap", &cmap}, {"glyf", &glyf}, {"head", &head}, {"hhea", &hhea},
            {"hmtx", &hmtx}, {"loca", &loca}, {"maxp", &maxp}};
        std::string out;
        PutBig(out, 0x00010000, 4);
        PutBig(out, static_cast<uint32_t>(tables.size()), 2);
        out += std::string(6, '\0');  // search fields, which the reader does not use
        uint32_t at = 12 + 16 * static_cast<uint32_t>(tables.size());
        std::string body;
        for (const auto& [tag, bytes] : tables) {
            out += tag;
            PutBig(out, 0, 4);
            PutBig(out, at + static_cast<uint32_t>(body.size()), 4);
            PutBig(out, static_cast<uint32_t>(bytes->size()), 4);
            body += *bytes;
            while (body.size() % 4) body += '\0';
        }
        return out + body;
    }
};

}  // namespace engine::testing
