// font_file_fuzz.cpp: a font file's bytes, checked, then laid out and drawn from as the game
// draws its texts. Whatever passes the check must never read past the file nor trip the
// TrueType reader.
#include <cstddef>
#include <cstdint>

#include "engine/render/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // libFuzzer's copy of the input is exactly `size` bytes long, so a read past it is caught.
    const engine::Font face(engine::FontBytes{{data, size}, nullptr, "fuzz input"});
    if (!face.valid()) return 0;
    for (int pixels : {12, 56}) {
        face.Ascent(pixels);
        face.LineHeight(pixels);
        int previous = 0;
        for (char32_t code : U"AVTo \u00e9\u00c51?\u2014\U0001F600") {
            const int glyph = face.GlyphIndex(code);
            face.Advance(previous, glyph, pixels);
            face.Draw(glyph, pixels, 0.25f);
            previous = glyph;
        }
        // Every glyph of a small font, and the first of a large one, mapped or not.
        for (int glyph = 0; glyph < 64; ++glyph) face.Draw(glyph, pixels, 0.5f);
    }
    return 0;
}
