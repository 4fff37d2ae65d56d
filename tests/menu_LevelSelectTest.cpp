// menu_LevelSelectTest.cpp: the level select: locks from the progress, and a click starts a level.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameControllerv2.h"
#include "game_fixture.h"

using namespace slipway;
using slipway::testing::GameFixture;

namespace {
// A single move down wins this board, so the test can complete a level with one key.
const char* kLevel = "###\n#o#\n#E#\n";

// Presses and releases at the middle of the button, with a frame between, so that the engine sees
// the two as separate events. The two frames afterwards leave time for a scene change.
void Click(GameFixture& game, const std::string& button) {
    auto face = game.engine->FindByName(button);
    // In this helper a failed ASSERT leaves only Click, and the test goes on.
    ASSERT_TRUE(face) << button;
    const engine::Rect r = face->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    game.engine->input().TouchBegan(centre);
    game.Frames(1);
    game.engine->input().TouchEnded(centre);
    game.Frames(2);
}
}  // namespace

TEST(LevelSelect, OpensLevelsAfterACompletedOneAndStartsTheClickedLevel) {
    GameFixture game({{kLevel}, {kLevel}, {kLevel}});
    game.Move(engine::Key::Down);  // win level 1
    game.Frames(100);
    game.engine->LoadScene("Menu");
    game.Frames(2);
    // Completing the first level opens the second and no more.
    EXPECT_TRUE(game.engine->FindByName("Level2")->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(game.engine->FindByName("Level3")->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(game.data->progress->levels.size(), 3u);

    Click(game, "Level3");  // locked: nothing happens
    EXPECT_EQ(game.engine->activeScene()->name(), "Menu");
    Click(game, "Level2");
    EXPECT_EQ(game.engine->activeScene()->name(), "Game");
    // The same level is 1 in levelIndex and 2 in BetweenScenes::index.
    EXPECT_EQ(GameControllerv2::Instance->levelIndex, 1);
    EXPECT_EQ(BetweenScenes::index, 2);
}
