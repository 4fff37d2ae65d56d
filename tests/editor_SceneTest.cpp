// editor_SceneTest.cpp: the editor scene driven as an author would: presses on the grid and the
// buttons, a try in the real game scene that comes back, and a save.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/BetweenScenes.h"
#include "game/editor/LevelEditor.h"
#include "game/gameplay/Generation.h"
#include "game/level/LevelsDBController.h"
#include "game_fixture.h"
#include "in_use.h"
#include "store_temp_folder.h"

namespace slipway {
namespace {

using engine::GridPoint;
using engine::Key;

class EditorScene : public ::testing::Test {
protected:
    EditorScene() {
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
    ~EditorScene() override { engine.reset(); }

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

    engine::testing::TempFolder assets;
    engine::MemoryPreferenceStore prefs;
    testing::StoreInUse prefsInUse{prefs};
    std::shared_ptr<DesignerData> data;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(EditorScene, ALevelDrawnFromScratchIsTriedWonAndSaved) {
    EditorSession& session = *data->editor;
    EXPECT_EQ(TextOf("Verdict"), "Cannot be won yet");
    TapCell({3, 0});     // wall -> exit
    TapCell({1, 6}, 3);  // road -> wall -> exit -> coin
    TapCell({4, 1});     // road -> wall
    TapWidget("ToolBall");
    TapCell({3, 6});
    TapCell({0, 0});  // a wall: refused
    EXPECT_EQ(TextOf("Message"), "The ball cannot start on a wall.");
    EXPECT_EQ(session.spawn(), (GridPoint{3, 6}));
    EXPECT_EQ(session.CellAt({3, 0}), Exit);
    EXPECT_EQ(session.CellAt({1, 6}), Coin);
    EXPECT_EQ(session.CellAt({4, 1}), Wall);
    EXPECT_EQ(TextOf("Verdict"), "Ready: winnable with 3 stars");
    EXPECT_EQ(TextOf("Steps").find("Fewest steps   \u2605\u2605\u2605 4"), 0u) << TextOf("Steps");

    // Try it in the game scene: it is the level after the tier's last.
    TapWidget("PlayButton");
    Frames(2);
    ASSERT_EQ(engine->activeScene()->name(), "Game");
    EXPECT_EQ(BetweenScenes::indexer(), 2);
    for (Key key : {Key::Left, Key::Up, Key::Right, Key::Up}) Move(key);
    Frames(120);
    EXPECT_EQ(engine->FindObjectOfType<Generation>()->stars, 3);
    // Escape (the Menu button) leads back to the editor, where the level is as it was.
    engine->input().PressKey(Key::Escape);
    Frames(3);
    ASSERT_EQ(engine->activeScene()->name(), "Editor");
    EXPECT_EQ(session.CellAt({1, 6}), Coin);
    EXPECT_TRUE(session.CanUndo());

    TapWidget("SaveButton");
    EXPECT_EQ(session.levelNumber(), 3);  // after the two levels of the assets folder
    EXPECT_NE(TextOf("Message").find("Saved Level 3 (4 steps for 3 stars)"), std::string::npos)
        << TextOf("Message");
    EXPECT_TRUE(std::filesystem::exists(assets / "Data/StreamingAssets/JSONMaps/level3.json"));

    // Undo in the editor, and the way back through the board.
    TapWidget("UndoButton");
    EXPECT_EQ(session.spawn(), (GridPoint{1, 1}));
    EXPECT_EQ(TextOf("Message"), "Undone.");
}

}  // namespace
}  // namespace slipway
