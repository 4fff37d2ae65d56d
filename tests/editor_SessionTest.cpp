// editor_SessionTest.cpp: making a level in the editor: edits, undo and redo, refusals, and
// saves that the game and the level check read back as the same level.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Resources.h"
#include "game/editor/EditorSession.h"
#include "game/level/MapLoader.h"
#include "game/level/MapsTiers.h"
#include "game/level/TierFile.h"
#include "levels_run.h"
#include "store_temp_folder.h"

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
        return {*loader->createDoubleList(), loader->spawnPoint};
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
         "no road takes the coin at column 5, row 6"},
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
    EXPECT_FALSE(copy.Save(assets.folder.Path()));
    EXPECT_EQ(copy.message(), "Not saved: the board is the same as level 1's.");
    // ... and mirrored, left for right.
    const int32_t width = copy.width();
    for (int32_t y = 0; y < copy.height(); ++y)
        for (int32_t x = 0; x < width; ++x) copy.SetCell({x, y}, first.board[y][width - 1 - x]);
    copy.PlaceSpawn({width - 1 - first.spawn.x, first.spawn.y});
    EXPECT_FALSE(copy.Save(assets.folder.Path()));
    EXPECT_EQ(copy.message(), "Not saved: the board is the same as level 1's, turned or mirrored.");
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
}

}  // namespace
}  // namespace slipway
