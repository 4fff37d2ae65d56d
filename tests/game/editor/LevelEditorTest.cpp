// LevelEditorTest.cpp: the editor scene driven as an author would: presses on the grid and the
// buttons, a try in the real game scene that comes back, and a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/BetweenScenes.h"
#include "game/editor/LevelEditor.h"
#include "game/gameplay/Generation.h"
#include "game/level/LevelsDBController.h"
#include "tests/support/game_fixture.h"
#include "tests/support/in_use.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

using engine::GridPoint;
using engine::Key;

class EditorScene : public ::testing::Test {
protected:
    EditorScene() {
        // Drafts of its own: one another test left would be offered first.
        engine::Application::SetPersistentDataPath(dataFolder.Path());
        std::filesystem::copy(std::string(SLIPWAY_SOURCE_DIR) + "/tests/fixtures/play-assets",
                              assets.Path(), std::filesystem::copy_options::recursive);
        LevelsDBController::SetDataFolder({});
        data = std::make_shared<DesignerData>();
        data->tiers.push_back(testing::TierOf({{"#####\n#o.E#\n#####\n", 1}}));
        data->progress = std::make_shared<LevelsDB>(LevelsDB{{Level{1, false, false, 0}}});
        data->assetsFolder = assets.Path();
        data->editor = std::make_shared<EditorSession>(EditorSession::New(6, 8));
        engine = std::make_unique<engine::Engine>(MakeBuildList(data));
        engine->LoadSceneNow("Editor");
        Frames(2);
    }
    ~EditorScene() override {
        engine.reset();
        engine::Application::SetPersistentDataPath(dataBefore);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Frame(1 / 60.f);
    }
    void Tap(engine::Vec2 at) { testing::Tap(*engine, at); }
    void TapWidget(const char* name) { Tap(testing::CentreOf(*engine, name)); }
    /// Presses the middle of a grid cell `times` times.
    void TapCell(GridPoint cell, int times = 1) {
        LevelEditor& editor = *engine->FindObjectOfType<LevelEditor>();
        const auto rt = editor.grid->GetComponent<engine::RectTransform>();
        const engine::Rect screen = rt->ScreenRect(), r = editor.CellRect(cell);
        const float scale = rt->ScreenScale();
        for (int i = 0; i < times; ++i)
            Tap({screen.x + (r.x + r.w / 2) * scale,
                 screen.y + screen.h - (r.y + r.h / 2) * scale});
    }
    std::string TextOf(const char* name) {
        return engine->FindByName(name)->GetComponent<engine::Text>()->text;
    }
    void Move(Key key) {
        for (int i = 0; i < 600 && !engine->FindObjectOfType<Generation>()->canMove; ++i) Frames(1);
        engine->input().PressKey(key);
        Frames(1);
        engine->input().ReleaseKey(key);
        Frames(30);
    }

    const std::filesystem::path dataBefore = engine::Application::persistentDataPath();
    engine::testing::TempFolder dataFolder, assets;
    engine::MemoryPreferenceStore prefs;
    testing::StoreInUse prefsInUse{prefs};
    std::shared_ptr<DesignerData> data;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(EditorScene, ALevelDrawnFromScratchIsTriedWonAndSaved) {
    EditorSession& session = *data->editor;
    EXPECT_EQ(TextOf("Verdict"), "Cannot be won yet");
    TapWidget("ToolExit");
    TapCell({3, 0});
    TapWidget("ToolCoin");
    TapCell({1, 6});
    TapWidget("ToolWall");
    TapCell({4, 1});
    TapWidget("ToolBall");
    TapCell({3, 6});
    TapCell({0, 0});  // a wall: refused
    EXPECT_EQ(TextOf("Message"), "The ball cannot start on a wall.");
    EXPECT_EQ(session.spawn(), (GridPoint{3, 6}));
    EXPECT_EQ(session.CellAt({3, 0}), Exit);
    EXPECT_EQ(session.CellAt({1, 6}), Coin);
    EXPECT_EQ(session.CellAt({4, 1}), Wall);
    EXPECT_EQ(TextOf("Verdict"), "Ready: winnable with 3 stars");
    EXPECT_EQ(TextOf("Steps").find("Fewest moves   \u2605\u2605\u2605 4"), 0u) << TextOf("Steps");
    // What the game's own counter will show for that road, said beside it (checked in play below).
    EXPECT_EQ(TextOf("StepsNote"),
              "The game's counter shows one less (3, 3, 3): it leaves out the winning move.");

    // The 3-star road, move by move: it starts at the ball, and the arrow keys step through it.
    LevelEditor& editor = *engine->FindObjectOfType<LevelEditor>();
    TapWidget("RoadButton");
    EXPECT_EQ(editor.roadStep(), 0u);
    for (int i = 0; i < 2; ++i) {
        engine->input().PressKey(Key::Right);
        Frames(1);
        engine->input().ReleaseKey(Key::Right);
    }
    Frames(1);
    EXPECT_EQ(editor.roadStep(), 2u);
    EXPECT_EQ(TextOf("StepsNote"), "The 3-star road: move 2 of 4 \u2191");
    EXPECT_EQ(session.analysis().road[1].rest, (GridPoint{1, 1}));  // up from the coin
    TapWidget("RoadButton");
    EXPECT_FALSE(editor.roadStep());

    // Try it in the game scene: it is the level after the tier's last.
    TapWidget("PlayButton");
    Frames(2);
    ASSERT_EQ(engine->activeScene()->name(), "Game");
    EXPECT_EQ(BetweenScenes::indexer(), 2);
    for (Key key : {Key::Left, Key::Up, Key::Right, Key::Up}) Move(key);
    Frames(120);
    EXPECT_EQ(engine->FindObjectOfType<Generation>()->stars, 3);
    EXPECT_EQ(engine->FindObjectOfType<Generation>()->Steps->text, "3");  // as the note said
    // Escape (the Menu button) leads back to the editor, where the level is as it was.
    engine->input().PressKey(Key::Escape);
    Frames(3);
    ASSERT_EQ(engine->activeScene()->name(), "Editor");
    EXPECT_EQ(TextOf("Message"), "");  // what was said before the try is old news
    EXPECT_EQ(session.CellAt({1, 6}), Coin);
    EXPECT_TRUE(session.CanUndo());

    TapWidget("SaveButton");
    EXPECT_EQ(session.levelNumber(), 3);  // after the two levels of the assets folder
    EXPECT_NE(TextOf("Message").find("Saved Level 3 (3 stars in 4 moves)"), std::string::npos)
        << TextOf("Message");
    EXPECT_TRUE(std::filesystem::exists(assets / "Data/StreamingAssets/JSONMaps/level3.json"));

    // Undo in the editor, and the way back through the board.
    TapWidget("UndoButton");
    EXPECT_EQ(session.spawn(), (GridPoint{1, 1}));
    EXPECT_EQ(TextOf("Message"), "Undone.");
}

TEST_F(EditorScene, ManyProblemsAreCappedToAFewLinesAndTheRestCounted) {
    EditorSession& session = *data->editor;  // 6 x 8
    session.Paint({3, 0}, EditorTool::Exit);
    // A coin in every cell of rows 3 to 5, behind walls no road passes: one line each.
    for (int32_t x = 1; x <= 4; ++x) session.Paint({x, 2}, EditorTool::Wall);
    for (int32_t y = 3; y <= 5; ++y)
        for (int32_t x = 1; x <= 4; ++x) session.Paint({x, y}, EditorTool::Coin);
    Frames(2);
    const std::string advice = TextOf("Advice");
    EXPECT_EQ(std::count(advice.begin(), advice.end(), '\n'), 2) << advice;
    EXPECT_NE(advice.find("\n+ 11 more"), std::string::npos) << advice;
}

// A chord is read as its keys went down: Control+Z, Control+Shift+Z or Control+S whose Control
// comes up in the very frame its letter goes down (a fast hand, or a frame the machine was slow
// to draw) still acts; a letter before Control, or a digit with Control, does not.
TEST_F(EditorScene, AChordWithinOneFrameActsAsItsKeysWentDown) {
    EditorSession& session = *data->editor;  // 6 x 8, nothing to win yet
    ASSERT_TRUE(session.Paint({2, 2}, EditorTool::Wall));
    Frames(1);
    struct Press {
        Key key;
        bool down;
    };
    const struct {
        const char* what;
        std::vector<Press> keys;  // all fed before one frame
        int32_t cell;             // what (2,2) holds after it
        EditorTool tool;
        const char* message;  // how the message starts after it
    } cases[] = {
        {"Control+Z",
         {{Key::Control, true}, {Key::Z, true}, {Key::Control, false}, {Key::Z, false}},
         Road,
         EditorTool::Wall,
         "Undone."},
        {"Control+Shift+Z",
         {{Key::Control, true},
          {Key::Shift, true},
          {Key::Z, true},
          {Key::Control, false},
          {Key::Shift, false},
          {Key::Z, false}},
         Wall,
         EditorTool::Wall,
         "Redone."},
        {"Z, then Control",
         {{Key::Z, true}, {Key::Control, true}, {Key::Z, false}, {Key::Control, false}},
         Wall,
         EditorTool::Wall,
         "Redone."},
        {"Control+3",
         {{Key::Control, true}, {Key::Digit3, true}, {Key::Control, false}, {Key::Digit3, false}},
         Wall,
         EditorTool::Wall,
         "Redone."},
        {"Control+S",
         {{Key::Control, true}, {Key::S, true}, {Key::Control, false}, {Key::S, false}},
         Wall,
         EditorTool::Wall,
         "Not saved: "},
    };
    for (const auto& c : cases) {
        for (const Press& press : c.keys)
            press.down ? engine->input().PressKey(press.key)
                       : engine->input().ReleaseKey(press.key);
        Frames(1);
        EXPECT_EQ(session.CellAt({2, 2}), c.cell) << c.what;
        EXPECT_EQ(session.tool, c.tool) << c.what;
        EXPECT_EQ(TextOf("Message").rfind(c.message, 0), 0u) << c.what << ": " << TextOf("Message");
    }
}

}  // namespace
}  // namespace slipway
