// platform_FontFoldersTest.cpp: the game without its fonts, through the real binary: one clear
// line names what is missing, and the game runs on with no text drawn.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/PngReader.h"
#include "levels_run.h"
#include "store_temp_folder.h"

namespace {
namespace fs = std::filesystem;
using engine::testing::TempFolder;
using slipway::testing::RunCommand;

const fs::path kSystemFonts = "/usr/share/fonts/truetype/dejavu";

// Read in binary mode, so the bytes of a font come through unchanged.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A headless frame of the splash (its title is text) with fonts read from `fonts` ("": where
// the game looks by default), saved to `shot`.
slipway::testing::ProgramRun Splash(const std::string& fonts, const fs::path& shot,
                                    const TempFolder& data) {
    // The setting stands before the command and so holds for that one run. With an empty `fonts`
    // it is left out altogether and the default search applies.
    const std::string env = fonts.empty() ? "" : "SLIPWAY_FONT_DIR=" + fonts + " ";
    return RunCommand(env + SLIPWAY_BINARY_DIR + "/slipway --headless --frames 1 --screenshot " +
                      shot.string() + " --data-dir " + data.Path().string());
}

TEST(FontFolders, WhatIsMissingIsOneLineAndTheGameRunsOnWithoutText) {
    TempFolder data, withFonts;
    // The reference picture, taken with the fonts found by default; every case is compared with
    // it.
    const fs::path drawn = withFonts / "drawn.png";
    ASSERT_EQ(Splash("", drawn, data).code, 0);
    const std::optional<engine::Texture> reference = engine::ReadPng(drawn.string());
    ASSERT_TRUE(reference);

    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below can capture nothing; they reach
        // kSystemFonts because it is declared at namespace scope.
        void (*fill)(const fs::path& fonts);
        // The folder's path is not known until the case runs, hence the placeholder.
        std::string line;  // with <dir> for the font folder
    };
    const Case cases[] = {
        {"an empty folder", [](const fs::path&) {},
         "Font files DejaVuSans.ttf and DejaVuSans-Bold.ttf were not found in <dir>; text is not "
         "drawn"},
        {"a cut-off regular face and a pipe for the bold one",
         [](const fs::path& fonts) {
             // The first 2000 bytes keep the start of a real font but not the rest. The file is
             // therefore found and then rejected, which the message words differently from a
             // missing one.
             const std::string face = Bytes(kSystemFonts / "DejaVuSans.ttf");
             engine::testing::WriteFile(fonts / "DejaVuSans.ttf", face.substr(0, 2000));
             // Opening a pipe for reading waits until someone writes to it, and here nobody does.
             // The expected line counts it as not found.
             mkfifo((fonts / "DejaVuSans-Bold.ttf").c_str(), 0600);  // must not hang the game
         },
         "Font file DejaVuSans-Bold.ttf was not found in <dir>; font file <dir>/DejaVuSans.ttf is "
         "not a TrueType font; text is not drawn"},
        {"the regular face only",
         [](const fs::path& fonts) {
             // A link to a real font must be accepted like the file itself, so only the bold face
             // is reported.
             fs::create_symlink(kSystemFonts / "DejaVuSans.ttf", fonts / "DejaVuSans.ttf");
         },
         "Font file DejaVuSans-Bold.ttf was not found in <dir>; bold text is not drawn"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no font is left over from the one before.
        TempFolder fonts;
        c.fill(fonts.Path());
        std::string line = c.line;
        // Replaces every placeholder, since the second case has two. 5 is the length of "<dir>".
        for (size_t at; (at = line.find("<dir>")) != std::string::npos;)
            line.replace(at, 5, fonts.Path().string());

        const fs::path shot = fonts / "shot.png";
        const slipway::testing::ProgramRun run = Splash(fonts.Path().string(), shot, data);
        // Missing fonts are a warning and not an error, so the exit code stays 0.
        EXPECT_EQ(run.code, 0) << c.what;
        // The whole output is compared, so a second warning or any other line fails too.
        EXPECT_EQ(run.out, "warning: " + line + "\n") << c.what;
        const std::optional<engine::Texture> picture = engine::ReadPng(shot.string());
        ASSERT_TRUE(picture) << c.what;
        // With equal widths, a difference in the pixels below comes from what was drawn.
        EXPECT_EQ(picture->width, reference->width) << c.what;
        // This holds with only the bold face missing as well, so part of the splash text is bold.
        EXPECT_NE(picture->pixels, reference->pixels) << c.what << ": the title is not drawn";
    }
}

}  // namespace
