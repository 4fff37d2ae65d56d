// FontFoldersTest.cpp: the game without its fonts, through the real binary: one clear
// line names what is missing, and the game runs on with no text drawn.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>

#include "engine/render/PngReader.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace {
namespace fs = std::filesystem;
using engine::testing::TempFolder;
using slipway::testing::RunCommand;

// Runs the built game on folders of missing, partial or damaged fonts, then checks its exit code,
// its one warning and its screenshot. Each case fills a fresh folder, mostly from the system's
// DejaVu faces, which must be installed at this path, and Splash points the game there through
// SLIPWAY_FONT_DIR. The damage is done to the font bytes in memory: TableOf finds a table, and
// PutBig and Scramble overwrite bytes in place, so the file keeps its length.
const fs::path kSystemFonts = "/usr/share/fonts/truetype/dejavu";

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A headless frame of the splash (its title is text) with fonts read from `fonts` ("": where
// the game looks by default), saved to `shot`.
slipway::testing::ProgramRun Splash(const std::string& fonts, const fs::path& shot,
                                    const TempFolder& data) {
    // An assignment in front of a command sets the variable for that one run, so the test's own
    // environment is untouched.
    const std::string env = fonts.empty() ? "" : "SLIPWAY_FONT_DIR=" + fonts + " ";
    return RunCommand(env + SLIPWAY_BINARY_DIR + "/slipway --headless --frames 1 --screenshot " +
                      shot.string() + " --data-dir " + data.Path().string());
}

TEST(FontFolders, WhatIsMissingIsOneLineAndTheGameRunsOnWithoutText) {
    TempFolder data, withFonts;
    const fs::path drawn = withFonts / "drawn.png";
    // This run with the default fonts gives the picture that the later ones are compared with, so
    // nothing below makes sense if it fails.
    ASSERT_EQ(Splash("", drawn, data).code, 0);
    const std::optional<engine::Texture> reference = engine::ReadPng(drawn.string());
    ASSERT_TRUE(reference);

    struct Case {
        const char* what;
        void (*fill)(const fs::path& fonts);
        std::string line;  // with <dir> for the font folder
    };
    const Case cases[] = {
        {"an empty folder", [](const fs::path&) {},
         "Font files DejaVuSans.ttf and DejaVuSans-Bold.ttf were not found in <dir>; text is not "
         "drawn"},
        {"a cut-off regular face and a pipe for the bold one",
         [](const fs::path& fonts) {
             // 2000 bytes keep the header and the table directory, 12 bytes plus 16 for each
             // table, but cut off tables that the directory still points to.
             const std::string face = Bytes(kSystemFonts / "DejaVuSans.ttf");
             engine::testing::WriteFile(fonts / "DejaVuSans.ttf", face.substr(0, 2000));
             // Opening a pipe for reading normally blocks until a writer comes, and none ever does
             // here. The expected line counts the pipe as a font that was not found.
             mkfifo((fonts / "DejaVuSans-Bold.ttf").c_str(), 0600);  // must not hang the game
         },
         "Font file DejaVuSans-Bold.ttf was not found in <dir>; font file <dir>/DejaVuSans.ttf "
         "(the GPOS table runs past its end) cannot be drawn from; text is not drawn"},
        {"the regular face only",
         [](const fs::path& fonts) {
             // A link to a font counts as the font, so only the bold face is reported.
             fs::create_symlink(kSystemFonts / "DejaVuSans.ttf", fonts / "DejaVuSans.ttf");
         },
         "Font file DejaVuSans-Bold.ttf was not found in <dir>; bold text is not drawn"},
    };
    for (const Case& c : cases) {
        TempFolder fonts;
        c.fill(fonts.Path());
        std::string line = c.line;
        // Looks again from the start after each replacement, since the line may name the folder
        // twice, as in the second case. 5 is the length of the placeholder.
        for (size_t at; (at = line.find("<dir>")) != std::string::npos;)
            line.replace(at, 5, fonts.Path().string());

        const fs::path shot = fonts / "shot.png";
        const slipway::testing::ProgramRun run = Splash(fonts.Path().string(), shot, data);
        EXPECT_EQ(run.code, 0) << c.what;
        // Comparing the whole output also proves that nothing else was printed.
        EXPECT_EQ(run.out, "warning: " + line + "\n") << c.what;
        const std::optional<engine::Texture> picture = engine::ReadPng(shot.string());
        ASSERT_TRUE(picture) << c.what;
        EXPECT_EQ(picture->width, reference->width) << c.what;
        // The size must match but the pixels must not: the frame was drawn, without its title.
        // This holds with the regular face alone too.
        EXPECT_NE(picture->pixels, reference->pixels) << c.what << ": the title is not drawn";
    }
}

// Where the table `tag` lies in a font file: its offset and length, from the table directory.
std::pair<size_t, size_t> TableOf(const std::string& font, const std::string& tag) {
    // Font files store numbers with the high byte first: the bytes 01 02 give 1 * 256 + 2 = 258.
    // The cast to unsigned char keeps bytes above 127 from turning negative.
    auto big = [&](size_t at, int bytes) {
        size_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | static_cast<unsigned char>(font[at + i]);
        return value;
    };
    // The number of tables is at offset 4. Records of 16 bytes follow the 12-byte header, each
    // holding tag, checksum, offset and length, so record 2 starts at 44, with its offset at 52
    // and its length at 56.
    for (size_t i = 0, tables = big(4, 2); i < tables; ++i)
        if (font.compare(12 + 16 * i, 4, tag) == 0)
            return {big(12 + 16 * i + 8, 4), big(12 + 16 * i + 12, 4)};
    ADD_FAILURE() << "no " << tag << " table";
    return {0, 0};
}

// Writes from the last byte back, taking the low 8 bits each time: 2 in two bytes becomes 00 02.
// The string does not grow, so the whole range must already lie inside it.
void PutBig(std::string& font, size_t at, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        font[at + i] = static_cast<char>(value & 0xFF);
}

void Scramble(std::string& font, const std::string& tag) {
    const auto [at, length] = TableOf(font, tag);
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(21);
    for (size_t i = 0; i < length; ++i) font[at + i] = static_cast<char>(random());
}

TEST(FontFolders, ADamagedFontIsOneLineNamingTheFaultAndTheGameRunsOnWithoutText) {
    TempFolder data;
    struct Case {
        const char* what;
        void (*damage)(std::string& font);
        const char* fault;  // in the line for each face; "" for any
    };
    // Offset 50 in head holds the format of the glyph offsets, and offset 4 in maxp the number of
    // glyphs. Raising that number to 65535 asks for more entries than hmtx has, so the fault is
    // reported there and not in maxp.
    const Case cases[] = {
        {"a random loca table", [](std::string& f) { Scramble(f, "loca"); }, ""},
        {"a random glyf table", [](std::string& f) { Scramble(f, "glyf"); }, "glyph "},
        {"character maps past the cmap table",
         [](std::string& f) {
             // The number of maps is a two-byte value at offset 2, and its low byte is enough for
             // a count below 256. Records of 8 bytes start at offset 4, and the last four bytes of
             // each are the offset overwritten here.
             const size_t cmap = TableOf(f, "cmap").first;
             for (size_t i = 0, maps = static_cast<unsigned char>(f[cmap + 3]); i < maps; ++i)
                 PutBig(f, cmap + 4 + 8 * i + 4, 0xFFFFFF00, 4);
         },
         "its character map starts past its table"},
        {"glyph offsets of format 2",
         [](std::string& f) { PutBig(f, TableOf(f, "head").first + 50, 2, 2); },
         "its glyph offsets are of format 2, not 0 or 1"},
        {"65535 glyphs", [](std::string& f) { PutBig(f, TableOf(f, "maxp").first + 4, 65535, 2); },
         "the hmtx table runs past its end"},
    };
    for (const Case& c : cases) {
        TempFolder fonts;
        // Both faces get the same damage, so neither can be drawn from and the warning must name
        // both.
        for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
            std::string face = Bytes(kSystemFonts / name);
            c.damage(face);
            engine::testing::WriteFile(fonts / name, face);
        }
        const fs::path shot = fonts / "shot.png";
        const slipway::testing::ProgramRun run = Splash(fonts.Path().string(), shot, data);
        EXPECT_EQ(run.code, 0) << c.what << ": " << run.out;
        const std::string dir = fonts.Path().string();
        // The start, middle and end are checked apart because the text in the brackets differs by
        // case. A single newline proves that both faces share one line.
        EXPECT_TRUE(run.out.starts_with("warning: Font files " + dir + "/DejaVuSans.ttf (") &&
                    run.out.find(") and " + dir + "/DejaVuSans-Bold.ttf (") != std::string::npos &&
                    run.out.ends_with(") cannot be drawn from; text is not drawn\n") &&
                    std::count(run.out.begin(), run.out.end(), '\n') == 1)
            << c.what << ": " << run.out;
        size_t found = 0;
        // Moves one byte past each hit, so the second face's fault is found and the first is not
        // counted again.
        for (size_t at = 0; (at = run.out.find(c.fault, at)) != std::string::npos; ++at) ++found;
        EXPECT_GE(found, 2u) << c.what << ": the fault of each face is named\n" << run.out;
        EXPECT_TRUE(engine::ReadPng(shot.string())) << c.what;
    }
}

}  // namespace
