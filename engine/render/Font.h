// Font.h: the game's typeface (DejaVu Sans, regular and bold), read when text is first drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextBitmap.h"

namespace engine {

/// A TrueType font file turned into glyph masks (TextCache lays texts out from them). Loading is
/// lazy: a run that draws no text never reads a font.
class Font {
public:
    /// The shared regular or bold face; absent (with one warning in the log) when its file is
    /// missing.
    static Font* Get(bool bold);
    /// Where the faces are read from.
    static std::string PathOf(bool bold);

    /// A face from the bytes of a font file.
    explicit Font(std::string bytes);
    /// A face mapped from a file: only the parts used for drawing are ever read.
    static std::unique_ptr<Font> Map(const std::string& path);
    ~Font();
    Font(const Font&) = delete;             // deleted on purpose: owns the parsed face
    Font& operator=(const Font&) = delete;  // deleted on purpose
    bool valid() const;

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
    Font();
    bool Parse();
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace engine
