// Font.h: one face of a TrueType font file, turned into glyph masks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontSource.h"

namespace engine {

/// A TrueType face (TextCache lays texts out from it). The file is checked whole once, when the
/// face is made (TrueTypeFault: about a millisecond for a face of DejaVu Sans); after that only
/// the parts used for drawing are read.
class Font {
public:
    /// The face of a font file's bytes; `valid()` is false when they are not a TrueType font.
    explicit Font(FontBytes bytes);
    ~Font();
    Font(const Font&) = delete;             // deleted on purpose: owns the parsed face
    Font& operator=(const Font&) = delete;  // deleted on purpose
    bool valid() const;
    /// What is wrong with the bytes when they are not valid ("glyph 12 runs past the glyf
    /// table"); empty when they are.
    const std::string& fault() const;
    /// Where the bytes were read from, for messages.
    const std::string& path() const;

    /// One glyph's coverage at `pixels` per em, drawn `shiftX` (0..1) pixels right of a whole
    /// pixel; `left` and `top` place it from the pen position on the baseline.
    struct Glyph {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<uint8_t> coverage;
    };
    float Scale(int pixels) const;
    /// Baseline from the top of a line, and the line's height, at `pixels` per em.
    float Ascent(int pixels) const;
    int LineHeight(int pixels) const;
    int GlyphIndex(char32_t code) const;
    /// How far the pen moves after `glyph`, kerning toward `next` (0: none) included.
    float Advance(int glyph, int next, int pixels) const;
    Glyph Draw(int glyph, int pixels, float shiftX) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace engine
