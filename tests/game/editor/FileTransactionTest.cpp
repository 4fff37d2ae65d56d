// FileTransactionTest.cpp: changes to several files land together or not at all, and
// leave nothing of their own behind either way.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Errors.h"
#include "game/editor/FileTransaction.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

namespace fs = std::filesystem;
using engine::testing::ReadFile;
using engine::testing::TempFolder;
using engine::testing::WriteFile;

// Runs FileTransaction on real files in a temporary folder, once with a commit that succeeds and
// once with one whose last change fails. Each test queues its writes and removals, calls Commit,
// then compares the files' contents and the folder's whole listing, so a stray staging file fails
// it too. Names sorts that listing because directory_iterator gives entries in no set order.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileTransaction, EveryChangeLandsAndNothingIsLeftBeside) {
    TempFolder folder;
    WriteFile(folder / "level3.json", "old 3");
    WriteFile(folder / "level4.json", "old 4");
    fs::create_directory(folder / "tier0.json.saving");  // in the way of the first staged name
    WriteFile(folder / "tier0.json", "old tier");
    FileTransaction change;
    change.Write(folder / "level3.json", "new 3");
    change.Write(folder / "level9.json", "new 9");
    change.Write(folder / "tier0.json", "new tier");
    change.Remove(folder / "level4.json");
    // Removing a file that is not there has to count as done: an exception from Commit would fail
    // this test.
    change.Remove(folder / "missing.json");
    change.Commit();
    EXPECT_EQ(ReadFile(folder / "level3.json"), "new 3");
    EXPECT_EQ(ReadFile(folder / "level9.json"), "new 9");
    EXPECT_EQ(ReadFile(folder / "tier0.json"), "new tier");
    // The .saving entry is the folder made above, which the commit must leave alone.
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"level3.json", "level9.json",
                                                              "tier0.json", "tier0.json.saving"}));
}

TEST(FileTransaction, AChangeThatFailsPutsBackTheOnesBeforeIt) {
    TempFolder folder;
    WriteFile(folder / "level3.json", "old 3");
    WriteFile(folder / "level4.json", "old 4");
    // A folder with something in it cannot be written over: the last change fails after the
    // others have landed.
    fs::create_directories(folder / "tier0.json/inside");
    FileTransaction change;
    change.Write(folder / "level3.json", "new 3");
    change.Write(folder / "level9.json", "new 9");
    change.Remove(folder / "level4.json");
    change.Write(folder / "tier0.json", "new tier");
    try {
        change.Commit();
        FAIL() << "a folder was written over";
    } catch (const engine::IOError& error) {
        // rfind from position 0 gives 0 only when the message starts with this text; the reason
        // inside the bracket is left open.
        EXPECT_EQ(std::string(error.what())
                      .rfind("cannot write " + (folder / "tier0.json").string() + " (", 0),
                  0u)
            << error.what();
    }
    EXPECT_EQ(ReadFile(folder / "level3.json"), "old 3");
    EXPECT_EQ(ReadFile(folder / "level4.json"), "old 4");
    // level9.json did not exist before, so undoing its write means deleting it.
    EXPECT_EQ(Names(folder.Path()),
              (std::vector<std::string>{"level3.json", "level4.json", "tier0.json"}));
}

}  // namespace
}  // namespace slipway
