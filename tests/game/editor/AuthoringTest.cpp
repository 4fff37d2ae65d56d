// AuthoringTest.cpp: making and managing levels as an author does, through the binary's
// scripted runner: the palette's keys, a drag as one undo step, the right button, Ctrl+Z, Ctrl+Y,
// Ctrl+Shift+Z and Ctrl+S, the wheel; and the pack panel: naming, opening, moving, deleting.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/editor_fixture.h"

namespace slipway {
namespace {

namespace fs = std::filesystem;
using engine::testing::ReadFile;
using testing::CellOnCanvas;
using testing::CellPoint;
using testing::EditorRun;
using testing::ReportOf;
using testing::TapOn;

const std::string kWait = R"({"wait": 0.05})";

std::string Key(const std::string& name) { return R"({"key": ")" + name + R"("})"; }
std::string Ctrl(const std::string& name, bool shift = false) {
    const std::string down = shift ? R"({"keyDown": "shift"},)" : "";
    const std::string up = shift ? R"(,{"keyUp": "shift"})" : "";
    return R"({"keyDown": "ctrl"},)" + down + Key(name) + up + R"(,{"keyUp": "ctrl"})";
}
// On a 7 x 9 board.
std::string Tap(engine::GridPoint cell) { return CellOnCanvas(7, 9, cell); }
// A press on `from`, dragged through the cells below it to `to`, and let go there.
std::string DragDown(engine::GridPoint from, engine::GridPoint to) {
    std::string steps = R"({"press": )" + CellPoint(7, 9, from) + "}," + kWait;
    for (int32_t y = from.y + 1; y <= to.y; ++y)
        steps += R"(,{"move": )" + CellPoint(7, 9, {from.x, y}) + "}," + kWait;
    return steps + R"(,{"release": )" + CellPoint(7, 9, to) + "}," + kWait;
}
std::string RightClick(engine::GridPoint cell) {
    return R"({"rightPress": )" + CellPoint(7, 9, cell) + "}," + kWait + R"(,{"rightRelease": )" +
           CellPoint(7, 9, cell) + "}," + kWait;
}

std::string Row(const std::string& level, int row) {
    const size_t values = level.find("\"Values\": [\n");
    size_t at = values + 12;
    for (int r = 0; r < row; ++r) at = level.find('\n', at) + 1;
    return level.substr(at, level.find('\n', at) - at);
}

TEST(EditorAuthoring, ThePaletteKeysADragAndTheShortcutsMakeALevel) {
    EditorRun run;
    const int made = run.Next();
    const std::string number = std::to_string(made);
    // The exit in the bottom row; a drag of coins down column 1 undone whole by Ctrl+Z, back with
    // Ctrl+Y and gone again; the exit refused inside the board; Ctrl+S.
    const auto first =
        run.Edit("--new 7x9", kWait + "," + Key("5") + "," + Tap({1, 8}) + "," + Key("3") + "," +
                                  DragDown({1, 3}, {1, 5}) + "," + Ctrl("z") + "," + Ctrl("y") +
                                  "," + Ctrl("z") + "," + Key("5") + "," + Tap({3, 4}) + "," +
                                  Ctrl("s") + "," + kWait);
    ASSERT_EQ(first.code, 0) << first.out;
    std::string level = ReadFile(run.LevelFile(made));
    EXPECT_EQ(level.find('3', level.find("Values")), std::string::npos) << level;
    EXPECT_EQ(Row(level, 4), "    1, 0, 0, 0, 0, 0, 1,");
    EXPECT_EQ(Row(level, 8), "    1, 2, 1, 1, 1, 1, 1");
    EXPECT_NE(
        ReadFile(run.Tier()).find("level" + number + R"(","spawn":{"x":1,"y":1},"maxSteps":1})"),
        std::string::npos);

    // Again the drag; Ctrl+Z and Ctrl+Shift+Z; the right button clears the middle coin; the
    // wheel steps from coins to deadly cells; Ctrl+S, and Escape leaves with nothing unsaved.
    const auto second =
        run.Edit("--level " + number,
                 kWait + "," + Key("3") + "," + DragDown({1, 3}, {1, 5}) + "," + Ctrl("z") + "," +
                     Ctrl("z", true) + "," + RightClick({1, 4}) + "," + R"({"scroll": [0, -1]})" +
                     "," + Tap({4, 4}) + "," + Ctrl("s") + "," + Key("escape"));
    ASSERT_EQ(second.code, 0) << second.out;
    EXPECT_EQ(ReportOf(second)["ended"], true) << second.out;
    level = ReadFile(run.LevelFile(made));
    EXPECT_EQ(Row(level, 3), "    1, 3, 0, 0, 0, 0, 1,");
    EXPECT_EQ(Row(level, 4), "    1, 0, 0, 0, 5, 0, 1,");
    EXPECT_EQ(Row(level, 5), "    1, 3, 0, 0, 0, 0, 1,");
    const auto check = run.Check();
    EXPECT_EQ(check.code, 0) << check.out;
    EXPECT_NE(check.out.find(number + " levels, 0 cannot ship"), std::string::npos) << check.out;
}

TEST(EditorAuthoring, ThePackPanelNamesOpensMovesAndDeletesLevels) {
    EditorRun run;
    const std::string level4 = ReadFile(run.LevelFile(4)), level5 = ReadFile(run.LevelFile(5));
    const auto values = [](const std::string& text) {
        return text.substr(text.find("\"Values\""));
    };
    // The panel shows a page of levels at a time, from the page of the level open (level 4
    // after the move): the pack's last is on a later page in a large pack.
    const int last = run.Levels();
    std::string toTheLast = TapOn("PackButton");
    for (int page = 0; page < (last - 1) / LevelEditor::kLevelsPerPage; ++page)
        toTheLast += "," + TapOn("PackPanel/PageButton");
    toTheLast += "," + TapOn("PackPanel/Levels/Level" +
                             std::to_string((last - 1) % LevelEditor::kLevelsPerPage + 1));
    const auto edited = run.Edit(
        "--level 5",
        kWait + "," +
            // A name typed (with a slip taken back), kept.
            TapOn("PackButton") + "," + TapOn("PackPanel/NameButton") + "," +
            R"({"type": "Harbourx"})" + "," + Key("backspace") + "," + Key("return") + "," +
            // Another level opened with the name unsaved: asked, saved, opened.
            TapOn("PackButton") + "," + TapOn("PackPanel/Levels/Level6") + "," +
            TapOn("UnsavedQuestion/SaveButton") + "," +
            // Back to level 5, moved up one.
            TapOn("PackButton") + "," + TapOn("PackPanel/Levels/Level5") + "," +
            TapOn("PackButton") + "," + TapOn("PackPanel/MoveUpButton") + "," +
            // The last level deleted; what stays is a new level, which Escape asks about.
            toTheLast + "," + TapOn("PackButton") + "," + TapOn("PackPanel/DeleteButton") + "," +
            TapOn("DeleteQuestion/DeleteButton") + "," + Key("escape") + "," +
            TapOn("UnsavedQuestion/DiscardButton"));
    ASSERT_EQ(edited.code, 0) << edited.out;
    EXPECT_EQ(ReportOf(edited)["ended"], true) << edited.out;

    const std::string now4 = ReadFile(run.LevelFile(4)), now5 = ReadFile(run.LevelFile(5));
    EXPECT_NE(now4.find("\"MapName\": \"Harbour\""), std::string::npos) << now4;
    EXPECT_EQ(values(now4), values(level5));
    EXPECT_NE(now5.find("\"MapName\": \"Level 5\""), std::string::npos) << now5;
    EXPECT_EQ(values(now5), values(level4));
    EXPECT_FALSE(fs::exists(run.LevelFile(last)));
    const fs::path drafts = run.data / "editor-drafts";
    EXPECT_TRUE(!fs::exists(drafts) || fs::is_empty(drafts)) << "discarded, nothing is kept";
    const auto check = run.Check();
    EXPECT_EQ(check.code, 0) << check.out;
    EXPECT_NE(check.out.find(std::to_string(last - 1) + " levels, 0 cannot ship"),
              std::string::npos)
        << check.out;
}

}  // namespace
}  // namespace slipway
