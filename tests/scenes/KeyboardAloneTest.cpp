// KeyboardAloneTest.cpp: the game played with the keyboard alone: from the menu to a level, the
// result panel, the shop and the settings; a reloaded scene keeps the focus; the editor's
// questions answered by the focus.
#include <gtest/gtest.h>

#include "engine/replay/SceneScript.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/KeyboardFocus.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/game_fixture.h"
#include "tests/support/shipped_game.h"
#include "tests/support/test_scripts.h"

namespace slipway {
namespace {

std::string FocusedPath(const engine::Engine& engine) {
    auto focus = engine::KeyboardFocus::Find(engine);
    if (!focus || !focus->shown()) return "none";
    std::string path = focus->focused()->sceneObject().name;
    for (auto* o = focus->focused()->sceneObject().parent().Get(); o; o = o->parent().Get())
        path = o->name + "/" + path;
    return path;
}

TEST(KeysAlone, TheKeysRoadWinsLevelOneAndReachesTheShopAndTheSettings) {
    // Tab to the first card and Return; the arrows win; on the result panel Tab to Menu and
    // Return (the panel's own Return would open level 2: the focus takes the key first); Shift+Tab
    // past Settings and today's card to the shop, Escape, Shift+Tab to the settings, Tab to the
    // sound switch and Return.
    testing::ShippedGame game;
    std::vector<std::string> scenes;
    const engine::SceneScriptReport report = engine::RunSceneScript(
        *game.engine, testing::TestScript("keys-road.json"), 60, [&](const std::string&) {
            scenes.push_back(game.SceneName() + " " + FocusedPath(*game.engine));
            return true;
        });
    ASSERT_FALSE(report.failedStep) << "step " << *report.failedStep << ": " << report.failure;
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_EQ(scenes, (std::vector<std::string>{
                          "Game none",
                          "Game GameCanvas/WinScreen/Card/Menu",
                          "Shop none",
                          "Settings SettingsCanvas/Sound/SoundOn",
                      }));
    EXPECT_EQ(game.data->progress->levels.at(0), (Level{1, true, false, 3}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound"), 1) << "the switch turned by Return";
}

TEST(KeysAlone, AReplayFromTheKeyboardKeepsTheFocusOnReplayInTheNewBoard) {
    testing::GameFixture game({{"#####\n#o.E#\n#####"}});
    game.Frames(2);
    auto tabTo = [&](const std::string& path) {
        for (int i = 0; i < 10 && FocusedPath(*game.engine) != path; ++i) {
            game.Press(engine::Key::Tab);
            game.engine->input().ReleaseKey(engine::Key::Tab);
        }
        return FocusedPath(*game.engine);
    };
    ASSERT_EQ(tabTo("GameCanvas/ReplayButton"), "GameCanvas/ReplayButton");
    game.Press(engine::Key::Return);
    game.Frames(3);
    EXPECT_EQ(FocusedPath(*game.engine), "GameCanvas/ReplayButton")
        << "the board was built again and the focus came back to where it was";
    EXPECT_EQ(game.gen().State().steps, 0) << "a new board";
}

TEST(KeysAlone, AnEditorQuestionIsAnsweredByTheFocusedButtonNotByItsReturnShortcut) {
    // Escape with an edit unsaved asks; Return alone would save. Tab twice is "Discard": the
    // editor leaves and the pack stays as it was.
    testing::EditorRun run;
    const std::string tierBefore = engine::testing::ReadFile(run.Tier());
    const testing::ProgramRun edited =
        run.Edit("--level 1", testing::CellOnCanvas(5, 5, {3, 3}) +
                                  R"(, {"key": "escape"}, {"key": "tab"}, {"key": "tab"},
                                     {"key": "return"})");
    EXPECT_EQ(edited.code, 0) << edited.out;
    EXPECT_NE(edited.out.find(R"("ended":true)"), std::string::npos) << edited.out;
    EXPECT_EQ(engine::testing::ReadFile(run.Tier()), tierBefore) << "nothing was saved";
}

}  // namespace
}  // namespace slipway
