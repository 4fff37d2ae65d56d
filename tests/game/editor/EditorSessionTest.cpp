// EditorSessionTest.cpp: making a level in the editor: edits, undo and redo, refusals, and
// saves that the game and the level check read back as the same level.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Resources.h"
#include "game/editor/EditorSession.h"
#include "game/editor/LevelPack.h"
#include "game/level/MapLoader.h"
#include "game/level/MapsTiers.h"
#include "game/level/TierFile.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

using engine::GridPoint;
using engine::testing::ReadFile;
using engine::testing::TempFolder;

const std::string kTier = "Data/Tiers/tier0.json";

// A copy of the shipped assets to save into.
struct Assets {
    Assets() {
        std::filesystem::copy(std::string(SLIPWAY_SOURCE_DIR) + "/assets", folder.Path(),
                              std::filesystem::copy_options::recursive);
    }
    std::string Tier() const { return ReadFile(folder / kTier); }
    /// The number a new level gets: one after the pack's last.
    int Next() const { return static_cast<int>(ReadTierFile(Tier(), kTier).size()) + 1; }
    std::string LevelFile(int number) const {
        return (folder / ("Data/StreamingAssets/JSONMaps/level" + std::to_string(number) + ".json"))
            .string();
    }
    /// The level as the game reads it: tier entry `number` and its file.
    EditedLevel Reload(int number, int32_t* maxSteps = nullptr) const {
        engine::Resources::SetRoot(folder.Path());
        auto tier = LoadTier(TierResourceName(0));
        auto loader = tier->maps().at(number - 1);
        loader->loadJson();
        if (maxSteps) *maxSteps = loader->MaxSteps;
        return {*loader->createDoubleList(), loader->spawnPoint, loader->mapName()};
    }
    TempFolder folder;
};

// Draws a 6-wide, 8-high level from scratch with the editor's own edits.
EditorSession DrawTallLevel() {
    EditorSession s = EditorSession::New(6, 8);
    EXPECT_TRUE(s.SetCell({3, 0}, Exit));  // in the top row
    EXPECT_TRUE(s.SetCell({1, 6}, Coin));
    EXPECT_TRUE(s.SetCell({4, 1}, Wall));  // a stop under the exit: left, up, right, up
    EXPECT_TRUE(s.SetCell({4, 4}, kDeadlyCode));
    EXPECT_TRUE(s.PlaceSpawn({3, 6}));
    return s;
}

TEST(EditorSessionTest, ANewNonSquareLevelSavesAndReloadsAsTheSameLevel) {
    Assets assets;
    EditorSession s = DrawTallLevel();
    ASSERT_TRUE(s.SaveProblems().empty()) << s.SaveProblems().front();
    const int number = assets.Next();
    ASSERT_TRUE(s.Save(assets.folder.Path())) << s.message();
    EXPECT_EQ(s.levelNumber(), number);
    EXPECT_EQ(s.Title(), "Level " + std::to_string(number));

    int32_t maxSteps = 0;
    EXPECT_EQ(assets.Reload(number, &maxSteps), s.level());
    EXPECT_EQ(maxSteps, s.analysis().stepTarget());
    // "Rows" is the length of a row and "Columns" the number of rows.
    const std::string text = ReadFile(assets.LevelFile(number));
    EXPECT_NE(text.find("\"Columns\": 8,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Rows\": 6,"), std::string::npos) << text;
    EXPECT_NE(assets.Tier().find(R"({"map":"Data/StreamingAssets/JSONMaps/level)" +
                                 std::to_string(number) + R"(","spawn":{"x":3,"y":6},)"),
              std::string::npos);

    // The level check agrees, on this level and on the pack beside it.
    const auto run =
        testing::RunProgram("slipway-levels", "check --assets " + assets.folder.Path().string());
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find(std::to_string(number) + " levels, 0 cannot ship"), std::string::npos)
        << run.out;

    // A second save writes over the same entry, and no other.
    ASSERT_TRUE(s.SetCell({4, 4}, Road));
    ASSERT_TRUE(s.Save(assets.folder.Path())) << s.message();
    EXPECT_EQ(assets.Reload(number), s.level());
    EXPECT_FALSE(std::filesystem::exists(assets.LevelFile(number + 1)));
}

TEST(EditorSessionTest, BadLevelsAreRefusedWithAReasonAndNothingIsWritten) {
    Assets assets;
    const std::string tierBefore = assets.Tier();
    const int next = assets.Next();
    struct Case {
        const char* what;
        std::function<void(EditorSession&)> edit;
        const char* reason;
    };
    const Case cases[] = {
        {"no exit",
         [](EditorSession& s) {
             s.SetCell({3, 0}, Wall);
         },
         "Add an exit"},
        {"two exits",
         [](EditorSession& s) {
             s.SetCell({0, 3}, Exit);
         },
         "There are 2 exits"},
        {"an exit inside",
         [](EditorSession& s) {
             s.SetCell({3, 0}, Wall);
             s.SetCell({2, 2}, Exit);
         },
         "must be on the border"},
        {"no 3 stars",
         [](EditorSession& s) {
             // A second coin walled in under the deadly cell: no road takes it.
             s.SetCell({3, 5}, Wall);
             s.SetCell({4, 6}, Wall);
             s.SetCell({4, 5}, Coin);
         },
         "no road takes the coin at (4,5)"},
        {"the spawn under a wall",
         [](EditorSession& s) {
             s.SetCell({3, 6}, Wall);
         },
         "starts on a wall"},
    };
    for (const Case& c : cases) {
        EditorSession s = DrawTallLevel();
        c.edit(s);
        ASSERT_FALSE(s.SaveProblems().empty()) << c.what;
        EXPECT_NE(s.SaveProblems().front().find(c.reason), std::string::npos)
            << c.what << ": " << s.SaveProblems().front();
        EXPECT_FALSE(s.Save(assets.folder.Path())) << c.what;
        EXPECT_EQ(s.message().rfind("Not saved: ", 0), 0u) << s.message();
        EXPECT_EQ(assets.Tier(), tierBefore) << c.what;
        EXPECT_FALSE(std::filesystem::exists(assets.LevelFile(next)));
        EXPECT_FALSE(s.levelNumber());
    }
    // A board the tier has already is refused too.
    EditedLevel first = assets.Reload(1);
    EditorSession copy = EditorSession::New(first.board[0].size(), first.board.size());
    for (int32_t y = 0; y < copy.height(); ++y)
        for (int32_t x = 0; x < copy.width(); ++x) copy.SetCell({x, y}, first.board[y][x]);
    copy.PlaceSpawn(first.spawn);
    // Said at once, before any save: the verdict has it.
    copy.KnowPack(LevelPack(assets.folder.Path()).Boards());
    const std::string same =
        "The board is the same as level 1's: change it to make a level of its own.";
    EXPECT_EQ(copy.SameBoardAs(), 1);
    ASSERT_FALSE(copy.SaveProblems().empty());
    EXPECT_EQ(copy.SaveProblems().back(), same);
    EXPECT_FALSE(copy.Save(assets.folder.Path()));
    EXPECT_EQ(copy.message(), "Not saved: " + same);
    // ... and mirrored, left for right.
    const int32_t width = copy.width();
    for (int32_t y = 0; y < copy.height(); ++y)
        for (int32_t x = 0; x < width; ++x) copy.SetCell({x, y}, first.board[y][width - 1 - x]);
    copy.PlaceSpawn({width - 1 - first.spawn.x, first.spawn.y});
    EXPECT_FALSE(copy.Save(assets.folder.Path()));
    EXPECT_EQ(copy.message(),
              "Not saved: The board is the same as level 1's, turned or mirrored: change it to "
              "make a level of its own.");
    EXPECT_EQ(assets.Tier(), tierBefore);
}

TEST(EditorSessionTest, EditsUndoAndRedoInOrder) {
    EditorSession s = EditorSession::New(5, 5);
    const EditedLevel start = s.level();
    EXPECT_FALSE(s.CanUndo());
    EXPECT_FALSE(s.PlaceSpawn({0, 0}));  // a wall
    EXPECT_EQ(s.message(), "The ball cannot start on a wall.");
    EXPECT_FALSE(s.CanUndo());             // a refused edit is no step
    EXPECT_FALSE(s.ToggleDeadly({1, 1}));  // the ball is there
    ASSERT_TRUE(s.SetCell({2, 0}, Exit));
    const EditedLevel withExit = s.level();
    ASSERT_TRUE(s.ToggleDeadly({3, 3}));
    EXPECT_EQ(s.CellAt({3, 3}), kDeadlyCode);
    EXPECT_FALSE(s.SetCell({2, 0}, Exit));  // no change, no step
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.level(), withExit);
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.level(), start);
    EXPECT_FALSE(s.Undo());
    ASSERT_TRUE(s.Redo());
    EXPECT_EQ(s.level(), withExit);
    ASSERT_TRUE(s.SetCell({1, 3}, Coin));  // a new edit drops what could be redone
    EXPECT_FALSE(s.CanRedo());
}

TEST(EditorSessionTest, ResizingKeepsTheBorderAndTheExitOnIt) {
    EditorSession s = EditorSession::New(5, 5);
    ASSERT_TRUE(s.SetCell({4, 2}, Exit));  // right border
    ASSERT_TRUE(s.SetCell({2, 2}, Coin));
    ASSERT_TRUE(s.Resize(7, 6));
    EXPECT_EQ(s.width(), 7);
    EXPECT_EQ(s.height(), 6);
    EXPECT_EQ(s.CellAt({6, 2}), Exit);  // still on the right border
    EXPECT_EQ(s.CellAt({2, 2}), Coin);
    EXPECT_EQ(s.CellAt({5, 3}), Road);  // new cells inside are road
    for (int32_t x = 0; x < 7; ++x) EXPECT_EQ(s.CellAt({x, 5}), Wall);
    ASSERT_TRUE(s.Resize(4, 4));
    EXPECT_EQ(s.CellAt({3, 2}), Exit);
    EXPECT_FALSE(s.Resize(13, 4));
    EXPECT_FALSE(s.Resize(3, 4));
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.width(), 7);
    EXPECT_THROW(EditorSession::New(2, 9), engine::ArgumentError);

    // A shrink takes the column just inside the right border: an exit of the bottom row there
    // moves along the border, and the ball leaves for the nearest road, keeping the coin it
    // would have landed on. The message says what went.
    EditorSession t = EditorSession::New(7, 9);
    ASSERT_TRUE(t.SetCell({5, 8}, Exit));
    ASSERT_TRUE(t.SetCell({4, 1}, Coin));
    ASSERT_TRUE(t.PlaceSpawn({5, 1}));
    ASSERT_TRUE(t.ToggleDeadly({5, 4}));
    ASSERT_TRUE(t.Resize(6, 9));
    EXPECT_EQ(t.CellAt({4, 8}), Exit);
    EXPECT_EQ(t.CellAt({4, 1}), Coin);
    EXPECT_EQ(t.spawn(), (GridPoint{3, 1}));
    for (const char* said : {"1 deadly cell", "The exit moved with the border", "The ball moved"})
        EXPECT_NE(t.message().find(said), std::string::npos) << t.message();
}

}  // namespace
}  // namespace slipway

namespace slipway {
namespace {

using engine::GridPoint;

TEST(EditorPalette, WhatCannotGoIsRefusedWithTheReasonBeforeAnythingChanges) {
    EditorSession s = EditorSession::New(7, 9);  // the ball at (1,1)
    struct Case {
        GridPoint at;
        EditorTool kind;
        const char* reason;
    };
    const Case refused[] = {
        {{3, 4}, EditorTool::Exit, "The exit goes on the border: (3,4) is inside the board."},
        {{1, 1}, EditorTool::Wall, "The ball starts at (1,1): move it first"},
        {{1, 1}, EditorTool::Coin, "The ball starts at (1,1): move it first"},
        {{1, 1}, EditorTool::Deadly, "The ball starts at (1,1): move it first"},
        {{1, 1}, EditorTool::Exit, "The exit goes on the border: (1,1) is inside"},
        {{0, 0}, EditorTool::Ball, "The ball cannot start on a wall."},
    };
    for (const Case& c : refused) {
        const uint64_t before = s.revision();
        EXPECT_FALSE(s.Paint(c.at, c.kind)) << c.reason;
        EXPECT_EQ(s.revision(), before) << c.reason;
        EXPECT_EQ(s.message().rfind(c.reason, 0), 0u) << s.message();
    }
    EXPECT_FALSE(s.CanUndo());
    // One exit to a level: placing it again moves it, and its old place is wall again.
    ASSERT_TRUE(s.Paint({3, 0}, EditorTool::Exit));
    ASSERT_TRUE(s.Paint({6, 4}, EditorTool::Exit));
    EXPECT_EQ(s.CellAt({3, 0}), Wall);
    EXPECT_EQ(s.CellAt({6, 4}), Exit);
    // Each kind paints its code; the ball moves to road.
    const std::pair<EditorTool, int32_t> kinds[] = {{EditorTool::Wall, Wall},
                                                    {EditorTool::Coin, Coin},
                                                    {EditorTool::Deadly, kDeadlyCode},
                                                    {EditorTool::Road, Road}};
    for (const auto& [kind, code] : kinds) {
        ASSERT_TRUE(s.Paint({2, 2}, kind));
        EXPECT_EQ(s.CellAt({2, 2}), code);
    }
    ASSERT_TRUE(s.Paint({2, 2}, EditorTool::Ball));
    EXPECT_EQ(s.spawn(), (GridPoint{2, 2}));
}

TEST(EditorPalette, AStrokeIsOneUndoStep) {
    EditorSession s = EditorSession::New(7, 9);
    const EditedLevel start = s.level();
    s.BeginStroke();
    for (int32_t x = 1; x <= 5; ++x) ASSERT_TRUE(s.Paint({x, 4}, EditorTool::Coin));
    ASSERT_TRUE(s.Paint({3, 4}, EditorTool::Road));
    s.EndStroke();
    const EditedLevel painted = s.level();
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.level(), start);
    EXPECT_FALSE(s.CanUndo());
    ASSERT_TRUE(s.Redo());
    EXPECT_EQ(s.level(), painted);
    // A stroke that changes nothing is no step.
    s.BeginStroke();
    EXPECT_FALSE(s.Paint({1, 4}, EditorTool::Coin));
    s.EndStroke();
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.level(), start);
}

TEST(EditorPalette, NamesCodesOfNoKindAndShrinksLargeBoardsStepByStep) {
    // A hand-made 14 x 13 board with a code 7 at (4,2).
    Board board(13, BoardRow(14, Road));
    for (int32_t y = 0; y < 13; ++y)
        for (int32_t x = 0; x < 14; ++x)
            if (x == 0 || y == 0 || x == 13 || y == 12) board[y][x] = Wall;
    board[0][5] = Exit;
    board[2][4] = 7;
    EditorSession s = EditorSession::Open({board, {1, 1}, "Big"}, 1);
    ASSERT_FALSE(s.SaveProblems().empty());
    EXPECT_EQ(s.SaveProblems().front(),
              "Cell (4,2) holds the code 7, which is no kind of cell: paint it road, wall, coin, "
              "deadly or exit.");
    EXPECT_FALSE(s.Resize(15, 13));  // no bigger
    ASSERT_TRUE(s.Resize(13, 13));   // smaller, though still past 12
    ASSERT_TRUE(s.Resize(13, 12));
    ASSERT_TRUE(s.Resize(12, 12));
    EXPECT_FALSE(s.Resize(13, 12));  // within the limits now
    EXPECT_EQ(s.width(), 12);
    EXPECT_EQ(s.height(), 12);
}

TEST(EditorPalette, ANameIsAnEditSavedWithTheLevel) {
    EditorSession s = EditorSession::New(6, 8);
    EXPECT_FALSE(s.Rename(std::string(41, 'a')));
    EXPECT_NE(s.message().find("at most 40 characters"), std::string::npos);
    EXPECT_FALSE(s.Rename("Tab\there"));
    EXPECT_FALSE(s.CanUndo());
    ASSERT_TRUE(s.Rename("  Harbour  "));
    EXPECT_EQ(s.Title(), "Harbour");
    EXPECT_TRUE(s.HasUnsavedEdits());
    EXPECT_NE(s.LevelText().find("\"MapName\": \"Harbour\""), std::string::npos);
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.Title(), "New level");
}

// The pack's last level, saved again as a new level, moved up into its place and deleted from
// the end: after each the files hold what the session says, and the level check passes.
TEST(EditorPack, SaveAsNewMoveAndDeleteKeepThePackWhole) {
    Assets assets;
    const auto path = assets.folder.Path();
    const auto check = [&](const char* after, int levels) {
        const auto run = testing::RunProgram("slipway-levels", "check --assets " + path.string());
        EXPECT_EQ(run.code, 0) << after << "\n" << run.out;
        EXPECT_NE(run.out.find(std::to_string(levels) + " levels, 0 cannot ship"),
                  std::string::npos)
            << after << "\n"
            << run.out;
    };
    const int32_t last = assets.Next() - 1, added = last + 1;
    const std::string lastName = "Level " + std::to_string(last);
    const EditedLevel original = assets.Reload(last);
    ASSERT_EQ(original.name, lastName);
    EditorSession s = EditorSession::Open(original, last);
    s.KnowPack(LevelPack(path).Boards());
    EXPECT_FALSE(s.SaveAsNew(path));  // the same board as the last level's
    EXPECT_NE(s.message().find("same as level " + std::to_string(last) + "'s:"), std::string::npos)
        << s.message();
    // Mirrored left to right, it is still that level to a player.
    for (int32_t y = 0; y < s.height(); ++y)
        for (int32_t x = 0; x < s.width(); ++x)
            s.SetCell({x, y}, original.board[y][s.width() - 1 - x]);
    ASSERT_TRUE(s.PlaceSpawn({s.width() - 1 - original.spawn.x, original.spawn.y}));
    EXPECT_FALSE(s.SaveAsNew(path));
    EXPECT_NE(s.message().find("same as level " + std::to_string(last) + "'s, turned or mirrored:"),
              std::string::npos)
        << s.message();
    // A deadly cell made road again makes it a level of its own, which the mirrored road of the
    // last level still wins with 3 stars: no road to 3 stars enters a deadly cell.
    std::optional<GridPoint> deadly;
    for (int32_t y = 0; y < s.height() && !deadly; ++y)
        for (int32_t x = 0; x < s.width() && !deadly; ++x)
            if (s.CellAt({x, y}) == kDeadlyCode) deadly = GridPoint{x, y};
    ASSERT_TRUE(deadly) << "the last level has no deadly cell";
    ASSERT_TRUE(s.ToggleDeadly(*deadly));
    ASSERT_TRUE(s.SaveProblems().empty()) << s.SaveProblems().front();
    ASSERT_TRUE(s.SaveAsNew(path)) << s.message();
    EXPECT_EQ(s.levelNumber(), added);
    EXPECT_EQ(s.Title(), "Level " + std::to_string(added));
    EXPECT_EQ(assets.Reload(added), s.level());
    EXPECT_EQ(assets.Reload(last), original);
    check("save as new", added);

    EXPECT_FALSE(s.Move(path, 1));  // the last already
    ASSERT_TRUE(s.Move(path, -1)) << s.message();
    EXPECT_EQ(s.levelNumber(), last);
    EXPECT_EQ(s.Title(), lastName);  // a name that was only its number follows it
    EXPECT_EQ(assets.Reload(last), s.level());
    EditedLevel movedDown = original;
    movedDown.name = "Level " + std::to_string(added);
    EXPECT_EQ(assets.Reload(added), movedDown);
    check("move", added);

    EXPECT_FALSE(s.DeleteFromPack(path));  // not the last
    EXPECT_NE(s.message().find("Only the last level can be deleted"), std::string::npos);
    ASSERT_TRUE(s.Move(path, 1));
    ASSERT_TRUE(s.DeleteFromPack(path)) << s.message();
    EXPECT_FALSE(s.levelNumber());
    EXPECT_TRUE(s.HasUnsavedEdits());  // the board stays, as a new level to keep
    EXPECT_FALSE(std::filesystem::exists(assets.LevelFile(added)));
    EXPECT_EQ(assets.Reload(last), original);
    check("delete", last);
}

}  // namespace
}  // namespace slipway
