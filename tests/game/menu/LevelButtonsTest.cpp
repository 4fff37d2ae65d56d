// LevelButtonsTest.cpp: level buttons, the next-level button and the replay: from a click to a
// level.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/BetweenScenes.h"
#include "game/menu/NextLevelButtonController.h"
#include "tests/support/flow_corridors.h"
#include "tests/support/menu_fixture.h"

namespace slipway {
namespace {

using engine::TextAlignment;
using testing::MenuFixture;

// Clicks level buttons, the result panel's next button and the replay button, and checks which
// level is handed to the next scene. That level is held twice: GameControllerv2 counts it from 0
// and BetweenScenes from 1, so level 5 is 4 in one and 5 in the other. The first tests need just a
// cloned button in an empty scene, the later ones a whole menu or game. A click sets both numbers
// and starts the fade at once, but the scene changes in a later frame, so checks stand on both
// sides of Frames.
TEST(LevelButton, EvenNumbersAlignTheirLabelBottomLeft) {
    engine::Engine e({{"Test", [](engine::Engine&) {}}});
    e.LoadSceneNow("Test");
    struct Case {
        int number, index;
        TextAlignment alignment;
    };
    // The number shown decides the alignment, not the index: 2 and 12 sit low although their
    // indexes, 1 and 11, are odd.
    for (const Case& c : std::vector<Case>{{1, 0, TextAlignment::UpperLeft},
                                           {2, 1, TextAlignment::LowerLeft},
                                           {11, 10, TextAlignment::UpperLeft},
                                           {12, 11, TextAlignment::LowerLeft}}) {
        auto button = e.Clone(testing::TestLevelButton())->GetComponent<LevelButtonController>();
        button->SetLevelIndex(c.number);
        EXPECT_EQ(button->levelIndex, c.index);
        EXPECT_EQ(button->levelIndexText->text, std::to_string(c.number));
        EXPECT_EQ(button->levelIndexText->alignment, c.alignment) << "level " << c.number;
    }
}

TEST(LevelButton, ALockComesAndGoes) {
    engine::Engine e({{"Test", [](engine::Engine&) {}}});
    e.LoadSceneNow("Test");
    auto button = e.Clone(testing::TestLevelButton())->GetComponent<LevelButtonController>();
    auto click = button->GetComponent<engine::Button>();
    // The lock picture and the button's interactable flag must change together, and unlocking has
    // to undo both on the same button.
    button->SetIsLocked(true);
    EXPECT_TRUE(button->lockedImage->sceneObject().activeSelf());
    EXPECT_FALSE(click->interactable);
    button->SetIsLocked(false);
    EXPECT_FALSE(button->lockedImage->sceneObject().activeSelf());
    EXPECT_TRUE(click->interactable);
}

/// The menu of five levels with level 4 won, so level 5 is open and level 2 too.
class LevelButtonClick : public ::testing::Test {
protected:
    // Files and records are in place before Open, which reads the progress. Only four records are
    // stored: level 5 has none and is opened by the win on level 4.
    LevelButtonClick() {
        for (int n = 1; n <= 5; ++n) menu.Level(n, "###\n#o#\n#E#\n");
        LevelsDB stored{
            {{1, true, false, 3}, {2, false, false, 0}, {3, false, true, 0}, {4, true, false, 1}}};
        engine::PlayerPrefs::SetString(LevelsDBController::kSaveKey,
                                       LevelsDBController::ToJson(stored));
        menu.Open();
    }
    // Fires the click event directly, with no pointer involved, so a button need not be on screen.
    void Click(int number) { menu.Button(number).GetComponent<engine::Button>()->onClick.Invoke(); }
    MenuFixture menu{5};
};

TEST_F(LevelButtonClick, StartsTheLevelAfterTheSoundAndTheFade) {
    Click(5);
    EXPECT_TRUE(menu.Button(5).GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_TRUE(FadeController::Instance->FadeAnimation()->IsPlaying("FadeOut"));
    EXPECT_EQ(GameControllerv2::Instance->levelIndex, 4);
    EXPECT_EQ(BetweenScenes::index, 5);
    EXPECT_EQ(menu.engine->activeScene()->name(), "Menu") << "the switch waits for the next frame";
    menu.Frames(1);
    EXPECT_EQ(menu.engine->activeScene()->name(), "Game");
}

TEST_F(LevelButtonClick, WithoutAFadeTheClickEndsAfterTheSound) {
    // The fade object is removed and a frame run before the click, so the click finds no fade to
    // start.
    menu.engine->Destroy(FadeController::Instance->sceneObjectRef());
    menu.Frames(1);
    const int32_t shownBefore = BetweenScenes::index;  // the holder's level, 1
    engine::LogCapture log;
    // The sound has started but neither level number has changed, so the click gets as far as the
    // fade and stops there. The error is logged rather than thrown to the caller, and the button
    // can still be used.
    Click(2);
    EXPECT_TRUE(menu.Button(2).GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(menu.Button(2).GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_TRUE(log.Contains("NullReferenceError")) << "the missing fade is logged";
    EXPECT_EQ(GameControllerv2::Instance->levelIndex, 0);
    EXPECT_EQ(BetweenScenes::index, shownBefore);
    menu.Frames(2);
    EXPECT_EQ(menu.engine->activeScene()->name(), "Menu");
}

TEST_F(LevelButtonClick, ALockedButtonIgnoresThePointer) {
    // Level 3 (locked): the top of the second column, on screen.
    const engine::Vec2 centre = testing::CentreOf(menu.Button(3));
    // A tap beyond the right edge at 720 would miss the button, and the checks below would then
    // pass without testing the lock.
    ASSERT_LT(centre.x, 720) << "on screen";
    // A real pointer tap, since calling the event directly would not show whether the lock keeps
    // the pointer out.
    testing::Tap(*menu.engine, centre);
    menu.Frames(2);
    EXPECT_EQ(menu.engine->activeScene()->name(), "Menu");
    EXPECT_EQ(GameControllerv2::Instance->levelIndex, 0);
}

TEST(NextLevelButton, KeepsExactlyOneRunTimeListenerAndMovesOnOneLevel) {
    testing::GameFixture game(testing::Corridors(7), 4);  // level 5
    auto& onClick = game.gen().PlayBtn->GetComponent<engine::Button>()->onClick;
    int stale = 0;
    // Two listeners are added before the panel shows. When its buttons start, both must be gone
    // and a single new one left, so one click moves on one level.
    onClick.AddListener([&stale] { ++stale; });
    onClick.AddListener([&stale] { ++stale; });
    game.gen().WinScreen->SetActive(true);  // the result panel shows: its buttons start
    game.Frames(1);
    EXPECT_EQ(onClick.listenerCount(), 1);
    EXPECT_EQ(onClick.persistentListenerCount(), 0)
        << "a bound listener would fire the level twice";

    onClick.Invoke();
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(GameControllerv2::Instance->levelIndex, 5);
    EXPECT_EQ(BetweenScenes::index, 6);
    game.Frames(2);
    // Still 5 after the scene change: the move from index 4 happened once and was not repeated
    // while the new scene started.
    EXPECT_EQ(GameControllerv2::Instance->levelIndex, 5);
    EXPECT_EQ(game.gen().coinsStart, 6) << "the new scene builds level 6";
}

TEST(Replay, FadesAndBuildsTheSameLevelAgain) {
    testing::GameFixture game(testing::Corridors(7), 4);
    game.Frames(1);
    // This reference turns false once its object is destroyed, which is how the test below tells a
    // reloaded scene from one that merely kept its level.
    engine::Ref<Generation> before = game.engine->FindObjectOfType<Generation>();
    // The replay button below the board is bound to NextLvl.
    game.engine->FindByName("ReplayButton")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(FadeController::Instance->FadeAnimation()->IsPlaying("FadeOut"));
    game.Frames(1);
    EXPECT_FALSE(before) << "the game scene was loaded again";
    EXPECT_EQ(GameControllerv2::Instance->levelIndex, 4);
    EXPECT_EQ(BetweenScenes::index, 5);
    // In these corridors the coin count tells the levels apart: 5 here for level 5, and 6 for
    // level 6 in the test above.
    EXPECT_EQ(game.gen().coinsStart, 5);
}

}  // namespace
}  // namespace slipway
