// KeepWorkTest.cpp: the editor never loses an author's work, driven through the binary:
// a save is whole or nothing, leaving asks about unsaved edits and keeps them as a draft, a new
// level gets the file its entry needs, and a try reports nothing to analytics.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/editor_fixture.h"

namespace slipway {
namespace {

namespace fs = std::filesystem;
using engine::testing::ReadFile;
using testing::CellOnCanvas;
using testing::EditorRun;
using testing::ReportOf;
using testing::TapOn;

const std::string kWait = R"({"wait": 0.1})";

// Level 3 of the pack (6 x 6, the ball at (3,1)): the ball moved to (1,1), a wall drawn where it
// stood, and Save.
std::string MoveTheBallAndWallItsCell() {
    return kWait + "," + TapOn("ToolBall") + "," + CellOnCanvas(6, 6, {1, 1}) + "," +
           TapOn("ToolWall") + "," + CellOnCanvas(6, 6, {3, 1}) + "," + TapOn("SaveButton") + "," +
           kWait;
}

TEST(EditorKeepsWork, ASaveGoesThroughWhenItsUsualTemporaryNameIsTaken) {
    EditorRun run;
    fs::create_directory(run.Tier().string() + ".saving");  // a folder where a file was written
    const auto edited = run.Edit("--level 3", MoveTheBallAndWallItsCell());
    ASSERT_EQ(edited.code, 0) << edited.out;
    EXPECT_NE(ReadFile(run.LevelFile(3)).find("2, 0, 0, 1, 0, 1,"), std::string::npos);
    EXPECT_NE(ReadFile(run.Tier()).find(R"(level3","spawn":{"x":1,"y":1})"), std::string::npos);
    const auto check = run.Check();
    EXPECT_EQ(check.code, 0) << check.out;
}

TEST(EditorKeepsWork, ASaveThatCannotWriteTheTierChangesNothingAndSaysWhy) {
    EditorRun run;
    const std::string levelBefore = ReadFile(run.LevelFile(3)), tierBefore = ReadFile(run.Tier());
    testing::ProgramRun edited;
    {
        testing::UnwritableFolder tiers(run.Tier().parent_path());
        if (!tiers.ok()) GTEST_SKIP() << "cannot make a folder unwritable here";
        edited = run.Edit("--level 3", MoveTheBallAndWallItsCell());
    }
    ASSERT_EQ(edited.code, 0) << edited.out;
    // The reason is the system's, after the file it concerns.
    EXPECT_NE(edited.out.find("Not saved: cannot write " + run.Tier().string() + " ("),
              std::string::npos)
        << edited.out;
    EXPECT_EQ(ReadFile(run.LevelFile(3)), levelBefore);
    EXPECT_EQ(ReadFile(run.Tier()), tierBefore);
    const auto check = run.Check();
    EXPECT_EQ(check.code, 0) << check.out;
}

TEST(EditorKeepsWork, LeavingWithUnsavedEditsAsksAndTheEditsWaitAsADraft) {
    EditorRun run;
    const std::string levelBefore = ReadFile(run.LevelFile(3)), tierBefore = ReadFile(run.Tier());
    const fs::path draft = run.data / "editor-drafts/level3.json";
    const auto ballTo = [](engine::GridPoint cell) {
        return kWait + "," + TapOn("ToolBall") + "," + CellOnCanvas(6, 6, cell);
    };

    // Escape asks, Cancel stays; closing the window asks again, and the run is cut short there.
    auto first = run.Edit("--level 3", ballTo({2, 1}) + "," + R"({"key": "escape"})" + "," +
                                           TapOn("UnsavedQuestion/CancelButton") + "," +
                                           R"({"close": "window"})" + "," + kWait);
    ASSERT_EQ(first.code, 0) << first.out;
    EXPECT_EQ(ReportOf(first)["scene"], "Editor");
    EXPECT_FALSE(ReportOf(first).contains("ended")) << first.out;
    EXPECT_EQ(ReadFile(run.LevelFile(3)), levelBefore);
    EXPECT_EQ(ReadFile(run.Tier()), tierBefore);
    ASSERT_TRUE(fs::exists(draft)) << "the unsaved edit is kept";

    // Opened again, the level offers its draft; restored and saved, the draft is gone, and with
    // nothing unsaved Escape leaves at once.
    auto second = run.Edit("--level 3", kWait + "," + TapOn("DraftQuestion/RestoreButton") + "," +
                                            TapOn("SaveButton") + "," + R"({"key": "escape"})");
    ASSERT_EQ(second.code, 0) << second.out;
    EXPECT_EQ(ReportOf(second)["ended"], true) << second.out;
    EXPECT_NE(ReadFile(run.Tier()).find(R"(level3","spawn":{"x":2,"y":1})"), std::string::npos);
    EXPECT_FALSE(fs::exists(draft));

    // Discard in the question leaves with the files as they were and no draft; Save saves, then
    // leaves.
    const std::string savedTier = ReadFile(run.Tier());
    auto discarded = run.Edit("--level 3", kWait + "," + CellOnCanvas(6, 6, {4, 1}) + "," +
                                               R"({"close": "window"})" + "," +
                                               TapOn("UnsavedQuestion/DiscardButton"));
    ASSERT_EQ(discarded.code, 0) << discarded.out;
    EXPECT_EQ(ReportOf(discarded)["ended"], true) << discarded.out;
    EXPECT_EQ(ReadFile(run.LevelFile(3)), levelBefore);
    EXPECT_EQ(ReadFile(run.Tier()), savedTier);
    EXPECT_FALSE(fs::exists(draft));
    auto saved = run.Edit("--level 3", ballTo({4, 1}) + "," + R"({"key": "escape"})" + "," +
                                           TapOn("UnsavedQuestion/SaveButton"));
    ASSERT_EQ(saved.code, 0) << saved.out;
    EXPECT_EQ(ReportOf(saved)["ended"], true) << saved.out;
    EXPECT_NE(ReadFile(run.Tier()).find(R"(level3","spawn":{"x":4,"y":1},"maxSteps":4)"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(draft));
}

TEST(EditorKeepsWork, ADraftThatCannotBeReadIsMovedAsideAndNamed) {
    EditorRun run;
    const fs::path draft = run.data / "editor-drafts/level3.json";
    fs::create_directories(draft.parent_path());
    engine::testing::WriteFile(draft, R"({"name": "Level 3", "spawn": {"x": 1}})");
    const auto edited = run.Edit("--level 3", kWait);
    ASSERT_EQ(edited.code, 0) << edited.out;
    EXPECT_NE(
        edited.out.find("draft '" + draft.string() + "': spawn y must be an integer; it was " +
                        "moved to " + draft.string() + ".damaged."),
        std::string::npos)
        << edited.out;
    EXPECT_FALSE(fs::exists(draft));
    EXPECT_TRUE(fs::exists(draft.string() + ".damaged"));
}

TEST(EditorKeepsWork, ANewLevelIsTheNextEntryWithTheFileItNeeds) {
    EditorRun run;
    const int next = run.Next();
    const std::string stray = R"({"MapName": "left over"})";
    engine::testing::WriteFile(run.LevelFile(next), stray);
    const std::string tierBefore = ReadFile(run.Tier());
    const std::string made =
        ReadFile(fs::path(SLIPWAY_SOURCE_DIR) / "tests/scripts/editor-new-level.json");
    const auto edited = run.Edit(
        "--new 7x9", made.substr(made.find('[') + 1, made.rfind(']') - made.find('[') - 1));
    ASSERT_EQ(edited.code, 0) << edited.out;
    EXPECT_NE(edited.out.find("Not saved: " + run.LevelFile(next).string()), std::string::npos)
        << edited.out;
    EXPECT_EQ(ReadFile(run.LevelFile(next)), stray);
    EXPECT_EQ(ReadFile(run.Tier()), tierBefore);
    EXPECT_FALSE(fs::exists(run.LevelFile(next + 1)));
}

TEST(EditorKeepsWork, TwoEditorsSavingNewLevelsAtOnceBothKeepTheirLevel) {
    // Two new 7 x 9 levels, told apart by where their wall stands, saved at the same moment into
    // one pack, round after round; a pack of a few levels, as each round checks it whole.
    const auto level = [](engine::GridPoint wall) {
        return kWait + "," + TapOn("ToolExit") + "," + CellOnCanvas(7, 9, {3, 0}) + "," +
               TapOn("ToolCoin") + "," + CellOnCanvas(7, 9, {1, 7}) + "," + TapOn("ToolWall") +
               "," + CellOnCanvas(7, 9, wall) + "," + TapOn("SaveButton");
    };
    for (int round = 0; round < 15; ++round) {
        EditorRun run;
        run.KeepFirst(5);
        const std::string twoMore = std::to_string(run.Levels() + 2) + " levels, 0 cannot ship";
        engine::testing::TempFolder otherData;
        const std::string slipway = std::string(SLIPWAY_BINARY_DIR) + "/slipway ";
        const auto both = testing::RunCommand(
            slipway + run.EditArguments("--new 7x9", level({2, 1}), run.data.Path()) + " & " +
            slipway + run.EditArguments("--new 7x9", level({4, 1}), otherData.Path()) + "; wait");
        ASSERT_EQ(both.out.find("Not saved"), std::string::npos) << both.out;
        const auto check = run.Check();
        ASSERT_NE(check.out.find(twoMore), std::string::npos)
            << "round " << round << ": a level that was said to be saved is lost\n"
            << check.out;
    }
}

TEST(EditorKeepsWork, AShrinkKeepsTheExitOnTheBorder) {
    // A 7 x 9 level with its exit in the bottom row, in the column that "- Wide" takes away.
    EditorRun run;
    const int next = run.Next();
    const auto edited =
        run.Edit("--new 7x9", kWait + "," + TapOn("ToolExit") + "," + CellOnCanvas(7, 9, {5, 8}) +
                                  "," + TapOn("ToolCoin") + "," + CellOnCanvas(7, 9, {1, 7}) + "," +
                                  TapOn("NarrowerButton") + "," + TapOn("SaveButton"));
    ASSERT_EQ(edited.code, 0) << edited.out;
    const std::string level = ReadFile(run.LevelFile(next));
    EXPECT_NE(level.find("1, 1, 1, 1, 2, 1\n"), std::string::npos) << edited.out << level;
}

TEST(EditorKeepsWork, ATryInTheEditorIsNoPlayForAnalytics) {
    EditorRun run;
    const int next = run.Next();
    const auto edited = testing::RunProgram(
        "slipway", "edit --new 7x9 --headless --report --script " +
                       std::string(SLIPWAY_SOURCE_DIR) +
                       "/tests/scripts/editor-new-level.json --assets " +
                       run.assets.Path().string() + " --data-dir " + run.data.Path().string());
    ASSERT_EQ(edited.code, 0) << edited.out;
    ASSERT_TRUE(fs::exists(run.LevelFile(next))) << "the level was tried, won and saved";
    const fs::path outbox = run.data / "analytics-outbox.jsonl";
    EXPECT_FALSE(fs::exists(outbox)) << ReadFile(outbox);
}

}  // namespace
}  // namespace slipway
