// DataFolderTest.cpp: the real binary on a data folder as another account could leave it:
// links in the places of the game's files, a folder every account may write in. The game writes
// nothing through them, says why, and plays on what was stored.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>

#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {
namespace fs = std::filesystem;

using testing::ProgramRun;
using testing::RunProgram;

// Every file of `folder` with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::directory_iterator(folder))
        out[entry.path().filename().string()] =
            fs::is_symlink(entry.symlink_status()) ? "-> " + fs::read_symlink(entry.path()).string()
                                                   : engine::testing::ReadFile(entry.path());
    return out;
}

TEST(DataFolderFiles, LinksInTheGamesFilesPlacesAreLeftAloneAndWhatTheyPointAtIsNotTouched) {
    engine::testing::TempFolder data, elsewhere;
    engine::testing::WriteFile(elsewhere / "notes.txt", "someone else's");
    fs::create_symlink(elsewhere / "notes.txt", data / "GameLog.log");
    fs::create_symlink(elsewhere / "notes.txt", data / "analytics-outbox.jsonl");
    fs::create_symlink(elsewhere / "store.sqlite3", data / "prefs.sqlite3");  // dangling
    const auto before = Contents(data.Path());

    const ProgramRun run = RunProgram(
        "slipway", "play --report --level 1 --moves up,right --data-dir " + data.Path().string());
    EXPECT_EQ(run.code, 2) << "won, but nothing could be saved\n" << run.out;
    EXPECT_NE(run.out.find("\"outcome\":\"won\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("prefs.sqlite3\" is a symbolic link"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("GameLog.log\" cannot be written (it is a symbolic link"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(Contents(elsewhere.Path()),
              (std::map<std::string, std::string>{{"notes.txt", "someone else's"}}));
    EXPECT_EQ(Contents(data.Path()), before);
}

// A folder of mode 0777: one line says why nothing is written there; the run starts with what
// was stored, and the folder is left byte for byte as it was.
TEST(DataFolderFiles, AFolderEveryAccountMayWriteInIsReadButNeverWritten) {
    engine::testing::TempFolder data;
    const std::string dataDir = " --data-dir " + data.Path().string();
    ASSERT_EQ(RunProgram("slipway", "play --level 1 --moves up,right" + dataDir).code, 0);
    fs::permissions(data.Path(), fs::perms(0777));
    const auto before = Contents(data.Path());

    const ProgramRun run =
        RunProgram("slipway", "play --report --level 2 --moves down,up,right,down,right" + dataDir);
    EXPECT_EQ(run.code, 2) << "won, but nothing could be saved\n" << run.out;
    EXPECT_NE(run.out.find("\\\"index\\\":1,\\\"isComplete\\\":true"), std::string::npos)
        << "played on the stored progress\n"
        << run.out;
    size_t naming = 0;
    for (size_t at = run.out.find("every account may write"); at != std::string::npos;
         at = run.out.find("every account may write", at + 1))
        ++naming;
    EXPECT_EQ(naming, 1u) << run.out;
    EXPECT_EQ(Contents(data.Path()), before);

    // The scripted screens show the player the same, once.
    engine::testing::TempFolder scripts;
    engine::testing::WriteFile(scripts / "s.json",
                               R"([{"wait": 3}, {"tap": "SaveNotice/Strip/Message"}])");
    const ProgramRun shown = RunProgram(
        "slipway", "--headless --report --script " + (scripts / "s.json").string() + dataDir);
    EXPECT_EQ(shown.code, 0) << shown.out;
    EXPECT_EQ(Contents(data.Path()), before);
}

}  // namespace
}  // namespace slipway
