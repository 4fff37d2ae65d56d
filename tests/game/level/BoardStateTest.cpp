// BoardStateTest.cpp: the board's state as one value: the move that makes the next one, and
// the game keeping it while the scene catches up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/PlayObserver.h"
#include "game/level/AsciiBoard.h"
#include "game/level/BoardState.h"
#include "tests/support/board_states.h"
#include "tests/support/game_fixture.h"

namespace slipway {
namespace {

using engine::Key;
using testing::GameFixture;

using testing::StateOf;

// Works on plain values with no scene: each case parses its drawing and feeds the result of one
// move into the next, so an expected state is the sum of its whole list of moves.
TEST(BoardState, AMoveMakesTheNextStateByTheSlideRule) {
    struct Case {
        const char* name;
        const char* art;
        std::vector<Direction> moves;
        // Row first, then column, both from 0: {1, 3} is the fourth cell of the second line drawn.
        Cell ball;
        // One bit for each coin, numbered in the order of the drawing from the top. With coins at
        // (2,3) and (3,1), taking just the lower one gives 0b10.
        uint32_t coinsTaken;
        // True from the start on a board without coins, which is why the last case can win with
        // coinsTaken at 0.
        bool exitOpen;
        // A move into a wall counts, but one made after the board is decided does not: down then
        // up on the last board stays at 1.
        int32_t steps;
        Outcome outcome;
    };
    using D = Direction;
    const Case cases[] = {
        {"a coin on the way is taken and opens the exit",
         "#####\n#o.c#\n###E#\n",
         {D::Right},
         {1, 3},
         1,
         true,
         1,
         Outcome::Playing},
        {"a move into a wall is a step and nothing else",
         "#####\n#o.c#\n###E#\n",
         {D::Up},
         {1, 1},
         0,
         false,
         1,
         Outcome::Playing},
        {"the deadly cell takes the ball, with the coins before it",
         "######\n#oc.x#\n##E###\n",
         {D::Right},
         {1, 4},
         1,
         true,
         1,
         Outcome::Lost},
        {"a closed exit takes the ball",
         "#c###\n#o..E\n#####\n",
         {D::Right},
         {1, 4},
         0,
         false,
         1,
         Outcome::Lost},
        {"the open exit wins; the ball is on the exit it left by",
         "#####\n#o.c#\n###E#\n",
         {D::Right, D::Down},
         {2, 3},
         1,
         true,
         2,
         Outcome::Won},
        {"the winning slide takes no coin on its way out",
         "#####\n#o..#\n#.#c#\n#c#E#\n",
         {D::Down, D::Up, D::Right, D::Down},
         {3, 3},
         0b10,
         true,
         4,
         Outcome::Won},
        {"a decided board takes no more moves",
         "###\n#o#\n#E#\n",
         {D::Down, D::Up},
         {2, 1},
         0,
         true,
         1,
         Outcome::Won},
    };
    for (const Case& c : cases) {
        BoardState state = StateOf(c.art);
        for (Direction d : c.moves) state = Moved(state, d);
        EXPECT_EQ(state.ball, c.ball) << c.name;
        EXPECT_EQ(state.coinsTaken, c.coinsTaken) << c.name;
        EXPECT_EQ(state.exitOpen, c.exitOpen) << c.name;
        EXPECT_EQ(state.steps, c.steps) << c.name;
        EXPECT_EQ(state.outcome, c.outcome) << c.name;
    }
    // This board has no coins, so the same move would win at once if the state were not paused.
    BoardState paused = StateOf("###\n#o#\n#E#\n");
    paused.paused = true;
    EXPECT_EQ(Moved(paused, Direction::Down).steps, 0) << "no move while paused";
}

// Three stars less one for each coin left, but not below one: with three coins on the board, none
// taken would come to 0 and still gives 1. The mask is set by hand, so no moves are needed.
TEST(BoardState, StarsCountTheCoinsLeft) {
    BoardState state = StateOf("#ccc\n#o.E\n####\n");
    const std::pair<uint32_t, int32_t> cases[] = {{0b111, 3}, {0b011, 2}, {0b001, 1}, {0, 1}};
    for (auto [taken, stars] : cases) {
        state.coinsTaken = taken;
        EXPECT_EQ(state.Stars(), stars) << taken;
    }
}

// Hears every state the board tells.
class StateLog : public engine::Component, public PlayObserver {
public:
    // A null first argument means that no state came before, and is logged as true in news. The
    // state is copied, so later moves leave the logged one as it was.
    void OnBoardState(const BoardState* was, const BoardState& now) override {
        news.push_back(was == nullptr);
        states.push_back(now);
    }
    // Runs in step with states: the same index in both belongs to the same call.
    std::vector<bool> news;
    std::vector<BoardState> states;
};

// Two clocks are compared. State() holds the end of the slide as soon as the key is pressed, while
// canPlay, CoinG and the ball's object change only as the slide passes the coin at (1,3) and
// reaches (1,5).
TEST(BoardState, TheGameDecidesAtTheMoveAndTheBoardCatchesUp) {
    GameFixture game(
        {{"#######\n"
          "#o.c.x#\n"
          "##E####\n"}});
    // Added after the fixture has built the level, so the build is not heard and the log holds the
    // move alone.
    auto log = game.engine->CreateObject("Log")->AddComponent<StateLog>();
    game.Settle();
    Generation& gen = game.gen();
    // A bare press, without settling, leaves the ball on its way; the checks on the lagging scene
    // below depend on that.
    game.Press(Key::Right);
    // The rules know at once: the coin is taken and the ball lost on the deadly cell.
    EXPECT_EQ(gen.State().outcome, Outcome::Lost);
    EXPECT_EQ(gen.State().coinsTaken, 1u);
    EXPECT_EQ(gen.State().ball, (Cell{1, 5}));
    // The scene shows it as the ball gets there.
    EXPECT_TRUE(gen.canPlay);
    EXPECT_EQ(gen.CoinG.size(), 1u);
    game.Settle();
    EXPECT_FALSE(gen.canPlay);
    EXPECT_EQ(gen.CoinG.size(), 0u);
    EXPECT_FALSE(gen.Pers->GetChild(0)->activeSelf());
    ASSERT_EQ(log->states.size(), 1u) << "the observer came after the build: one move";
    EXPECT_FALSE(log->news[0]);
    EXPECT_EQ(log->states[0].outcome, Outcome::Lost);
}

// The banner and the caption are looked up once and read again after each tap, as they must follow
// the state both into the pause and out of it.
TEST(BoardState, PauseIsPartOfTheStateAndTheHudReadsIt) {
    GameFixture game({{"#####\n#o..#\n###E#\n"}});
    game.Settle();
    Generation& gen = game.gen();
    auto caption = game.engine->FindByName("PauseButton")->Find("Caption");
    auto banner = game.engine->FindByName("GameCanvas")->Find("Paused");
    game.Tap(game.CentreOf("PauseButton"));
    EXPECT_TRUE(gen.State().paused);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(caption->GetComponent<engine::Text>()->text, "Resume");
    game.Press(Key::Right);
    EXPECT_EQ(gen.State().steps, 0) << "no move while paused";
    game.Tap(game.CentreOf("PauseButton"));
    EXPECT_FALSE(gen.State().paused);
    EXPECT_FALSE(banner->activeSelf());
    // Once the level is won there is nothing to pause, whatever the widgets show.
    game.Move(Key::Right);
    game.Press(Key::Down);
    ASSERT_EQ(gen.State().outcome, Outcome::Won);
    // Forces the banner on against the state. A button that decided by what is shown would take
    // the game for paused and resume it, setting canPlay again.
    banner->SetActive(true);
    game.Tap(game.CentreOf("PauseButton"));
    EXPECT_FALSE(gen.State().paused);
    EXPECT_FALSE(gen.canPlay);
}

}  // namespace
}  // namespace slipway
