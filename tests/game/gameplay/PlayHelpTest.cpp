// PlayHelpTest.cpp: the player's help on a board: undo, the hint arrow, the dead-end notice,
// the step target and the result panel's comparison.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "game/gameplay/DirectionKeys.h"
#include "game/gameplay/PlayHelp.h"
#include "tests/support/game_fixture.h"

namespace slipway {
namespace {

using engine::Key;
using testing::GameFixture;

// Up from the start ends in the top cell, from which the only way is down into the closed
// exit: a dead end. The best road: right, down (the coin), up, left, down.
const char* kTrap =
    "#.###\n"
    "#o..#\n"
    "#.#.#\n"
    "#.#c#\n"
    "#.###\n"
    "#E###\n";
// The fixture takes this as the level's step target. The ball has to fetch the coin at (3,3) and
// come back to column 1 before the exit lets it out, which gives the 5; a change to the drawing
// means counting the moves again.
constexpr int kTrapBest = 5;

// Right takes both coins and opens the exit; left comes back; down leaves (or dies while the
// exit is closed).
const char* kTwoCoins =
    "#######\n"
    "#o.c.c#\n"
    "#.#####\n"
    "#E#####\n";

// Looks the canvas up afresh on each call, so the game scene has to be the loaded one. The
// reference belongs to that scene and is not to be kept across a reload.
engine::SceneObject& Canvas(const GameFixture& game) {
    return *game.engine->FindByName("GameCanvas");
}
// The path is taken from the canvas down and must name an existing object, since the result of
// Find is used straight away.
bool Shown(const GameFixture& game, const std::string& path) {
    return Canvas(game).Find(path)->activeSelf();
}
engine::SceneObject& Arrow(const GameFixture& game) {
    return *game.engine->FindObjectOfType<PlayHelp>()->hintArrow;
}

// Right runs from (1,1) to (1,5) over both coins and Left runs back, so the two undos differ: the
// first only moves the ball, the second also returns the coins and shuts the exit.
TEST(BoardUndo, TakesBackSlidesWithTheirCoinsAndTheExitButNotTheSteps) {
    GameFixture game({{kTwoCoins}});
    Generation& gen = game.gen();
    game.Move(Key::Right);
    game.Move(Key::Left);
    ASSERT_TRUE(gen.Rich);
    ASSERT_EQ(gen.CoinG.size(), 0u);

    game.Press(Key::Z);
    game.Settle();
    EXPECT_EQ(gen.State().ball, (Cell{1, 5}));
    EXPECT_EQ(gen.CoinG.size(), 0u) << "the coins were taken before the slide taken back";
    game.Press(Key::Backspace);
    game.Settle();
    EXPECT_EQ(gen.State().ball, (Cell{1, 1}));
    EXPECT_EQ(gen.State().coinsTaken, 0u);
    EXPECT_EQ(gen.CoinG.size(), 2u);
    EXPECT_FALSE(gen.Rich);
    // A coin's first child is switched on when the coin is taken, as the next test sees, so undo
    // has to switch it off as well as put the coin back in CoinG.
    EXPECT_FALSE(gen.CoinHolder->GetChild(0)->GetChild(0)->activeSelf());
    EXPECT_FALSE(gen.CoinHolder->GetChild(1)->GetChild(0)->activeSelf());
    EXPECT_EQ(gen.psteps, 2) << "the slides taken back stay counted";

    game.Press(Key::Z);  // nothing left to take back
    game.Settle();
    EXPECT_EQ(gen.State().ball, (Cell{1, 1}));
    EXPECT_EQ(gen.psteps, 2);
    // The exit is closed again: leaving now loses the ball.
    game.Move(Key::Down);
    EXPECT_EQ(gen.State().outcome, Outcome::Lost);
}

// The step count shows that undo gives nothing back: right, right again, left and down make 4,
// although the slide taken back is no longer part of the road.
TEST(BoardUndo, TheCoinsComeBackToBeTakenAgain) {
    GameFixture game({{kTwoCoins}});
    Generation& gen = game.gen();
    game.Move(Key::Right);
    game.Press(Key::Z);
    game.Settle();
    game.Move(Key::Right);
    EXPECT_EQ(gen.CoinG.size(), 0u);
    EXPECT_TRUE(gen.CoinHolder->GetChild(0)->GetChild(0)->activeSelf());
    game.Move(Key::Left);
    game.Press(Key::Down);
    game.Frames(100);
    EXPECT_EQ(gen.State().outcome, Outcome::Won);
    EXPECT_EQ(gen.stars, 3);
    EXPECT_EQ(gen.psteps, 4);
}

// Calls Undo directly, so the refusal has to come from the board itself and not just from a greyed
// button.
TEST(BoardUndo, NotWhilePausedSlidingWonOrLost) {
    {
        GameFixture game({{kTwoCoins}});
        Generation& gen = game.gen();
        // Gives undo a slide to take back; without it the refusal while paused could simply mean
        // an empty history.
        game.Move(Key::Right);
        game.Tap(game.CentreOf("PauseButton"));
        EXPECT_FALSE(gen.Undo()) << "paused";
        game.Tap(game.CentreOf("PauseButton"));
        game.Press(Key::Left);
        EXPECT_FALSE(gen.Undo()) << "still sliding";
        game.Settle();
        game.Press(Key::Down);
        ASSERT_EQ(gen.State().outcome, Outcome::Won);
        EXPECT_FALSE(gen.Undo()) << "won";
        EXPECT_FALSE(Canvas(game).Find("UndoButton")->GetComponent<engine::Button>()->interactable);
    }
    {
        GameFixture game({{kTwoCoins}});
        Generation& gen = game.gen();
        game.Move(Key::Down);
        ASSERT_EQ(gen.State().outcome, Outcome::Lost);
        EXPECT_FALSE(gen.Undo()) << "lost";
    }
}

// The arrow's angle follows the direction: 0 degrees for right and -90 for down. The hint itself
// is known all along, but the arrow waits for H or the button and goes away once the ball has
// moved.
TEST(BoardHint, TheArrowPointsTheHintsWayUntilTheBallMoves) {
    GameFixture game({{kTrap, kTrapBest}});
    Generation& gen = game.gen();
    game.Settle();
    ASSERT_EQ(gen.HintMove(), Direction::Right);
    EXPECT_FALSE(Arrow(game).activeSelf()) << "only when asked";
    game.Press(Key::H);
    ASSERT_TRUE(Arrow(game).activeSelf());
    EXPECT_FLOAT_EQ(Arrow(game).transform().worldRotationZ(), 0);  // right
    EXPECT_GT(Arrow(game).transform().position().x, gen.Pers->transform().position().x);
    game.Move(Key::Right);
    EXPECT_FALSE(Arrow(game).activeSelf());
    game.Tap(game.CentreOf("HintButton"));  // the button asks as H does
    game.Frames(1);
    EXPECT_TRUE(Arrow(game).activeSelf());
    EXPECT_FLOAT_EQ(Arrow(game).transform().worldRotationZ(), -90);  // down, to the coin
}

// Plays whatever the hint says from each resting place. On kTrap this has to give right, down, up,
// left, down, which is both the three-star road and the 5 steps of the target.
TEST(BoardHint, FollowingItWinsWithThreeStarsInTheBestSteps) {
    GameFixture game({{kTrap, kTrapBest}});
    Generation& gen = game.gen();
    // The cap of 20 ends the test even if the hints were to lead in a circle. The outcome is
    // decided at the key press, so the loop stops without waiting for the last slide.
    for (int i = 0; i < 20 && gen.State().outcome == Outcome::Playing; ++i) {
        game.Settle();
        ASSERT_TRUE(gen.HintMove()) << "move " << i;
        game.Press(KeyFor(*gen.HintMove()));
    }
    EXPECT_EQ(gen.State().outcome, Outcome::Won);
    EXPECT_EQ(gen.State().Stars(), 3);
    EXPECT_EQ(gen.psteps, kTrapBest);
}

// Up leaves the ball at (0,1) with the coin untaken; the one way on is down column 1 into the
// closed exit. HintMove is then empty, and taking the slide back must bring back both the hint and
// a hidden notice.
TEST(BoardHint, ADeadEndIsToldAtOnceAndUndoLeavesIt) {
    GameFixture game({{kTrap, kTrapBest}});
    Generation& gen = game.gen();
    game.Move(Key::Up);
    EXPECT_TRUE(gen.DeadEnd());
    EXPECT_EQ(gen.HintMove(), std::nullopt);
    EXPECT_TRUE(Shown(game, "DeadEnd"));
    game.Press(Key::H);
    EXPECT_FALSE(Arrow(game).activeSelf()) << "no hint where no win is left";
    EXPECT_FALSE(Canvas(game).Find("HintButton")->GetComponent<engine::Button>()->interactable);
    // Paused, the banner takes the notice's place.
    game.Tap(game.CentreOf("PauseButton"));
    EXPECT_FALSE(Shown(game, "DeadEnd"));
    EXPECT_TRUE(Shown(game, "Paused"));
    game.Tap(game.CentreOf("PauseButton"));
    game.Tap(game.CentreOf("UndoButton"));
    game.Settle();
    EXPECT_FALSE(gen.DeadEnd());
    EXPECT_FALSE(Shown(game, "DeadEnd"));
    EXPECT_EQ(gen.HintMove(), Direction::Right);
}

// Four moves, one undo and two more moves read as 6, not 5, because the slide taken back stays
// counted. The undo returns the ball to (1,3), from where left and down finish the road.
TEST(BoardSteps, TheTargetStandsBesideTheCountAndThePanelComparesTheMoves) {
    GameFixture game({{kTrap, kTrapBest}});
    game.Frames(1);
    EXPECT_EQ(Canvas(game).Find("StepsTarget")->GetComponent<engine::Text>()->text, "/ 5");
    for (Key key : {Key::Right, Key::Down, Key::Up, Key::Left}) game.Move(key);
    game.Press(Key::Z);  // an undo, then the best road's last two moves again
    game.Settle();
    game.Move(Key::Left);
    game.Press(Key::Down);
    game.Frames(100);
    ASSERT_TRUE(game.gen().ResultShown());
    EXPECT_EQ(game.gen().WinScreen->Find("Results/BestSteps")->GetComponent<engine::Text>()->text,
              "Out in 6 moves: the best road takes 5");

    // The same board without a target: the label must be empty rather than show a slash with a
    // zero.
    GameFixture untargeted({{kTrap}});
    untargeted.Frames(1);
    EXPECT_EQ(Canvas(untargeted).Find("StepsTarget")->GetComponent<engine::Text>()->text, "");
}

// The wording turns on three comparisons: equal to the best, above it, or below it, where the text
// speaks of a target instead of the best road. A best of 0 means there is no target and gives no
// text, and one move drops the plural.
TEST(BoardSteps, TheComparisonReadsForEveryCount) {
    const struct {
        int moves, best;
        const char* text;
    } cases[] = {{5, 5, "Out in 5 moves: the best road"},
                 {1, 1, "Out in 1 move: the best road"},
                 {9, 5, "Out in 9 moves: the best road takes 5"},
                 {4, 5, "Out in 4 moves: the target was 5"},
                 {4, 0, ""}};
    for (const auto& c : cases) EXPECT_EQ(StepsAgainstBest(c.moves, c.best), c.text) << c.moves;
}

}  // namespace
}  // namespace slipway
