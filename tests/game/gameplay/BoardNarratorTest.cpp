// BoardNarratorTest.cpp: what a player who cannot see the board hears: each slide, loss, win,
// undo and pause in words from the board's state, and the lines the game says in play and as
// each screen opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Announcer.h"
#include "engine/ui/Button.h"
#include "game/level/BoardWords.h"
#include "tests/support/board_states.h"
#include "tests/support/game_fixture.h"
#include "tests/support/shipped_game.h"

namespace slipway {
namespace {

using D = Direction;

using testing::StateOf;

// Each case builds a state from its art, plays the earlier moves silently, then compares the
// states on either side of one move. Rows and columns are spoken counting from 1. In the first
// case the ball goes from row 4 to the coin at row 2, which is 2 cells; one coin is enough to open
// the exit, even with another left. A slide's length includes the deadly cell or exit it ends on,
// and no ways are listed once the level is over.
TEST(BoardWords, EachChangeOfTheStateIsSaidFromTheStateAlone) {
    struct Case {
        const char* name;
        const char* art;
        std::vector<D> before;  // moves made first, not said
        D move;
        std::string said;
    };
    const Case cases[] = {
        {"a slide that takes a coin, and what is left",
         "#####\n#..c#\n#...#\n#c.o#\n#.#E#\n",
         {},
         D::Up,
         "slid up 2 cells, took a coin, 1 coin left. The exit is open. Now at row 2, column 4. "
         "Ways: down out through the exit, left 2."},
        {"the second coin: none left",
         "#####\n#c..#\n#...#\n#c.o#\n#.#E#\n",
         {D::Left},
         D::Up,
         "slid up 2 cells, took a coin, no coins left. Now at row 2, column 2. Ways: down 3, "
         "right 2."},
        {"a slide without a coin: where it rests and the ways",
         "######\n#o...#\n##x#.#\n####E#\n",
         {},
         D::Right,
         "slid right 3 cells. Now at row 2, column 5. Ways: down out through the exit, left 3."},
        {"a wall beside the ball",
         "#####\n#o..#\n##E##\n",
         {},
         D::Up,
         "A wall: the ball did not move. Now at row 2, column 2. Ways: right 2."},
        {"a deadly cell",
         "#####\n#o..#\n#x###\n#####\n",
         {},
         D::Down,
         "slid down 1 cell, lost on a deadly cell. The level starts again."},
        {"the closed exit",
         "######\n#o.c.#\n#E####\n",
         {},
         D::Down,
         "slid down 1 cell, lost at the closed exit. The level starts again."},
        {"a win: its stars and moves",
         "#####\n#o.c#\n#.#.#\n###E#\n",
         {D::Right},
         D::Down,
         "slid down 2 cells, out through the exit: level complete, 3 stars in 2 moves."},
    };
    for (const Case& c : cases) {
        BoardState state = StateOf(c.art);
        // In the second case this slide left takes the first coin, so the line under test no
        // longer says that the exit is open: that is told once, when it happens.
        for (D d : c.before) state = Moved(state, d);
        EXPECT_EQ(ChangeWords(state, Moved(state, c.move)), c.said) << c.name;
    }
}

TEST(BoardWords, TheStartAnUndoAndAPauseAreSaidToo) {
    const BoardState start = StateOf("#####E#\n#o.c.x#\n#.#####\n#######\n");
    EXPECT_EQ(StartWords(4, start),
              "Level 4. The ball is at row 2, column 2. 1 coin to take. The exit is at row 1, "
              "column 6, closed until a coin is taken. Ways: down 1, right onto a deadly cell.");
    const BoardState moved = Moved(start, D::Down);
    // The ball goes from row 3 back to row 2, which by position alone could be a slide up. The
    // unchanged step count goes with the undo wording.
    BoardState undone = start;
    undone.steps = moved.steps;  // an undo keeps the steps
    EXPECT_EQ(ChangeWords(moved, undone),
              "Took back a slide. 1 coin to take. Now at row 2, column 2. Ways: down 1, right "
              "onto a deadly cell.");
    BoardState paused = start;
    paused.paused = true;
    EXPECT_EQ(ChangeWords(start, paused), "Paused.");
    EXPECT_EQ(ChangeWords(paused, start), "Play goes on.");
    // Two equal states give no words, so the state after a push against a wall must differ in some
    // way from the one before, or the wall line above would never be said.
    EXPECT_EQ(ChangeWords(start, start), "") << "nothing to hear";
}

// Matches a part of a line, so a check need not repeat the whole text; with no lines at all the
// answer is false.
bool SaidSomething(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// Each Take hands over the lines said since the last one and empties the list. The exact
// comparisons below rely on this: a skipped Take would leave older lines in the next result.
TEST(SpokenGame, LevelOneIsToldFromTheMenuToTheWinWithItsHint) {
    testing::ShippedGame game("Menu");
    game.Seconds(0.2f);
    EXPECT_TRUE(SaidSomething(engine::Announcer::Take(), "Level menu. Tab moves"));
    game.Key(engine::Key::Tab);
    game.Key(engine::Key::Return);
    game.Seconds(0.6f);
    const std::vector<std::string> opened = engine::Announcer::Take();
    // Stops the test here if too little was said, before opened[0] is read.
    ASSERT_GE(opened.size(), 2u);
    EXPECT_EQ(opened[0],
              "Level 1. The ball is at row 4, column 2. 1 coin to take. The exit is at row 2, "
              "column 5, closed until a coin is taken. Ways: up 2, right 2.");
    EXPECT_TRUE(SaidSomething(opened, "Arrow keys slide the ball"));
    // The hint agrees with the road played next: up takes the only coin and opens the exit, then
    // right leads out in 3 cells, from column 2 to the exit at column 5. Those two moves earn the
    // 3 stars.
    game.Key(engine::Key::H);
    game.Seconds(0.1f);
    EXPECT_EQ(engine::Announcer::Take(), (std::vector<std::string>{"Hint: slide up."}));
    game.Key(engine::Key::Up);
    game.Seconds(0.6f);
    EXPECT_EQ(engine::Announcer::Take(),
              (std::vector<std::string>{"slid up 2 cells, took a coin, no coins left. The exit is "
                                        "open. Now at row 2, column 2. Ways: down 2, right out "
                                        "through the exit."}));
    game.Key(engine::Key::Right);
    game.Seconds(2);
    EXPECT_EQ(
        engine::Announcer::Take(),
        (std::vector<std::string>{
            "slid right 3 cells, out through the exit: level complete, 3 stars in 2 moves."}));
    game.engine->LoadScene("Menu");
    game.Seconds(0.2f);
    // Looks the card up anew at each call, in the menu that was just loaded again.
    auto card = [&](int n) {
        return game.engine->FindByName("Level" + std::to_string(n))->GetComponent<engine::Button>();
    };
    EXPECT_EQ(card(1)->AccessibleName(), "Level 1, 3 stars");
    EXPECT_EQ(card(2)->AccessibleName(), "Level 2") << "open, not won yet";
}

// The first click on a locked colour opens it and the second rides it. The price is 23 and 92 is
// left, so the balance before was 115. Only one colour is ridden at a time, so white falls back to
// open when red is taken. Names are read straight after a click, with no frame run between.
TEST(SpokenGame, TheShopSaysWhatEachColourIsAndWhatATouchDid) {
    testing::ShippedGame game("Shop");
    game.Seconds(0.1f);
    EXPECT_TRUE(SaidSomething(engine::Announcer::Take(), "Shop: colour your ball"));
    auto item = [&](int i) {
        return game.engine->FindByName("Color" + std::to_string(i))->GetComponent<engine::Button>();
    };
    EXPECT_EQ(item(0)->AccessibleName(), "white, riding");
    EXPECT_EQ(item(2)->AccessibleName(), "red, locked, 23 to open");
    item(2)->Click();
    EXPECT_EQ(item(2)->AccessibleName(), "red, open");
    item(2)->Click();
    EXPECT_EQ(item(2)->AccessibleName(), "red, riding");
    EXPECT_EQ(item(0)->AccessibleName(), "white, open");
    // Nothing was taken between the two clicks, so both lines come together, in the order they
    // were said.
    EXPECT_EQ(
        engine::Announcer::Take(),
        (std::vector<std::string>{"Opened red; 92 left. Return again to ride it.", "Riding red."}));
}

}  // namespace
}  // namespace slipway
