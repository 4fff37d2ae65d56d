// FontCheckTest.cpp: a damaged font is refused, with what is wrong, before the TrueType
// reader sees it; the game's own faces and a sound small font are drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "engine/render/Font.h"
#include "engine/render/FontCheck.h"
#include "tests/support/tiny_font.h"

namespace {
namespace fs = std::filesystem;
using engine::Font;
using engine::testing::Component;
using engine::testing::CompositeGlyph;
using engine::testing::SimpleGlyph;
using engine::testing::TinyFont;

// Shared ownership lets the bytes outlive the expression that builds them, since the tests go on
// using a face afterwards.
std::shared_ptr<const std::string> Kept(std::string bytes) {
    return std::make_shared<const std::string>(std::move(bytes));
}

// The font gets a bare view of the bytes together with their shared owner, so the view can stay
// valid after the caller's pointer is gone.
Font FaceOf(const std::shared_ptr<const std::string>& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
    return Font(engine::FontBytes{{data, bytes->size()}, bytes, "test"});
}

// Counts a pixel with even the faintest coverage, so soft edges are included.
int Inked(const Font::Glyph& glyph) {
    int inked = 0;
    for (uint8_t c : glyph.coverage) inked += c > 0;
    return inked;
}

TEST(FontCheck, EveryDejaVuFaceOnTheMachineAndASmallSoundFontAreDrawn) {
    std::vector<fs::path> faces;
    // Throws if the directory does not exist, which fails the test before the count below is
    // reached.
    for (const auto& entry : fs::directory_iterator("/usr/share/fonts/truetype/dejavu"))
        if (entry.path().extension() == ".ttf") faces.push_back(entry.path());
    ASSERT_GE(faces.size(), 2u) << "the game's two faces at least (fonts-dejavu-core)";
    for (const fs::path& file : faces) {
        // Binary mode keeps the bytes as they are on platforms that would translate line endings.
        std::ifstream in(file, std::ios::binary);
        const Font face = FaceOf(Kept({std::istreambuf_iterator<char>(in), {}}));
        ASSERT_TRUE(face.valid()) << file << ": " << face.fault();
        EXPECT_GT(Inked(face.Draw(face.GlyphIndex(U'é'), 40, 0.5f)), 50) << file;
    }
    const Font tiny = FaceOf(Kept(TinyFont{}.Build()));
    ASSERT_TRUE(tiny.valid()) << tiny.fault();
    const Font::Glyph square = tiny.Draw(tiny.GlyphIndex(U'A'), 100, 0);
    EXPECT_EQ(square.width, 50);
    // Every pixel of the bitmap is inked, so the square fills its box with no blank row or column
    // at an edge.
    EXPECT_EQ(Inked(square), square.width * square.height);
}

TEST(FontCheck, WhatTheReaderWouldTrustIsRefusedWithWhatIsWrong) {
    const engine::testing::GlyphBox box{100, 0, 600, 700};
    // The bytes of the sound glyph 1, kept so that one case below can cut their end off.
    const std::string square = TinyFont{}.glyphs[1];
    // Each damage is done to a fresh sound font, so the refusal comes from that one change;
    // `fault` need only be a part of the message.
    struct Case {
        const char* what;
        std::function<void(TinyFont&)> damage;
        const char* fault;
    };
    const Case cases[] = {
        {"a composite made of itself",
         [&](TinyFont& f) { f.glyphs.push_back(CompositeGlyph(box, {{.glyph = 2}})); },
         "glyph 2 is made of itself"},
        {"composites nested ten deep, the deepest listed first",
         [&](TinyFont& f) {
             // Glyph 2 holds glyph 3, ..., glyph 11 holds the square: walked from glyph 2 on,
             // and again from glyph 11 down to glyph 2, which an earlier walk has seen.
             for (uint16_t g = 2; g <= 11; ++g)
                 f.glyphs.push_back(CompositeGlyph(box, {{.glyph = uint16_t(g < 11 ? g + 1 : 1)}}));
         },
         "'s components nest more than 8 deep"},
        {"a component placed by matching points",
         [&](TinyFont& f) {
             // In TrueType the flag 0x0002 marks a component's two arguments as x and y offsets;
             // without it they are point numbers to be matched.
             f.glyphs.push_back(CompositeGlyph(box, {{.glyph = 1, .flags = 0x0001}}));
         },
         "glyph 2 places a component by matching points"},
        {"a component moved past 16 bits",
         [&](TinyFont& f) {
             // Signed 16 bits end at 32767, so a shift of 32500 leaves room for x up to 267 only.
             // The composite's own box stays within range, which leaves the moved points as the
             // fault.
             f.glyphs.push_back(
                 CompositeGlyph({32000, 0, 32767, 700}, {{.glyph = 1, .dx = 32500}}));
         },
         "glyph 2 moves it off 16 bits"},
        {"a last point that starts a contour off the curve",
         [&](TinyFont& f) {
             // With a single point, the contour's start is also the glyph's last point, so there
             // is no later point to begin the curve from.
             f.glyphs[1] = SimpleGlyph(box, {{100, 0}}, {0});
         },
         "glyph 1 ends on a contour that starts off the curve"},
        {"a glyph cut short in its coordinates",
         [&](TinyFont& f) { f.glyphs[1] = square.substr(0, square.size() - 3); },
         "glyph 1 runs past its end"},
        {"glyph offsets of format 7", [](TinyFont& f) { f.locFormat = 7; },
         "its glyph offsets are of format 7, not 0 or 1"},
        {"units per em of 0", [](TinyFont& f) { f.unitsPerEm = 0; },
         "its 0 units per em are not 16 to 16384"},
        {"no glyph with an advance", [](TinyFont& f) { f.longMetrics = -1; },
         "its hhea table gives no glyph an advance"},
        {"a character map of format 2",
         [](TinyFont& f) { f.characterMap = std::string("\0\2\0\6\0\0", 6); },
         "its character map is of format 2, which is not read"},
    };
    for (const Case& c : cases) {
        TinyFont font;
        c.damage(font);
        const Font face = FaceOf(Kept(font.Build()));
        EXPECT_FALSE(face.valid()) << c.what;
        // The message is added to the output, so a refusal for the wrong reason shows which check
        // came first.
        EXPECT_NE(face.fault().find(c.fault), std::string::npos) << c.what << ": " << face.fault();
    }
    const std::string whole = TinyFont{}.Build();
    // A font file opens with a 12-byte header and 16-byte table records, so cuts at 16 and 40 fall
    // inside the first and second record. The last cut leaves the records whole but the final
    // table's data short.
    for (size_t cut : {size_t{16}, size_t{40}, whole.size() - 3}) {
        const Font face = FaceOf(Kept(whole.substr(0, cut)));
        EXPECT_FALSE(face.valid()) << "cut to " << cut << " bytes";
        EXPECT_NE(face.fault().find("runs past its end"), std::string::npos) << face.fault();
    }
}

TEST(FontCheck, AGlyphTheFontDoesNotHaveIsDrawnAsTheMissingGlyph) {
    TinyFont font;
    // 'A' maps to glyph 500 of a font of two glyphs.
    engine::testing::PutBig(font.characterMap, 6, 2);
    // The table's length in bytes: the six two-byte numbers written here. It must agree with what
    // is appended, or the map itself would be damaged.
    engine::testing::PutBig(font.characterMap, 12, 2);
    engine::testing::PutBig(font.characterMap, 0, 2);
    // The first character covered, followed by a count of one, so 'B' already lies outside the
    // map.
    engine::testing::PutBig(font.characterMap, 'A', 2);
    engine::testing::PutBig(font.characterMap, 1, 2);
    engine::testing::PutBig(font.characterMap, 500, 2);
    const Font face = FaceOf(Kept(font.Build()));
    // A map entry naming a glyph that does not exist does not make the font invalid; it is dealt
    // with at lookup, which gives glyph 0.
    ASSERT_TRUE(face.valid()) << face.fault();
    EXPECT_EQ(face.GlyphIndex(U'A'), 0);
    EXPECT_EQ(face.GlyphIndex(U'B'), 0);
    EXPECT_EQ(face.GlyphIndex(0xFFFFFFFF), 0);
    // Passes the index directly, without the lookup that would have turned it into 0, so drawing
    // must check the range itself.
    EXPECT_TRUE(face.Draw(500, 40, 0).coverage.empty());
    // Both indices are out of range and count as 0; 70000 would not even fit in 16 bits.
    EXPECT_EQ(face.Advance(500, 70000, 1000), face.Advance(0, 0, 1000));
}

}  // namespace
