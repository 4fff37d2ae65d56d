// SolverTest.cpp: the breadth-first solver against hand-made boards and a brute-force
// search.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/level/AsciiBoard.h"
#include "game/level/MoveList.h"
#include "game/level/Solver.h"

namespace slipway {
namespace {

engine::GridPoint SpawnOf(const AsciiLevel& level) { return {level.spawn.col, level.spawn.row}; }

// The game's rules played straight from Slide and VisitOf, one move at a time.
struct Ball {
    const Board* built = nullptr;
    int32_t coins = 0;
    Cell at;
    uint32_t taken = 0;
    bool won = false, lost = false;
    int32_t stars = 0;

    bool Open() const { return coins == 0 || taken != 0; }
    void Enter(Cell cell) {
        const int32_t code = (*built)[cell.row][cell.col];
        switch (VisitOf(code, Open())) {
            case CellVisit::Coin: taken |= 1u << (code - kCoinBase - 1); break;
            case CellVisit::Lose: lost = true; break;
            case CellVisit::Pass: break;
        }
    }
    void Move(Direction d) {
        const SlideResult slide = Slide(*built, at, d, Open());
        if (slide.won) {
            won = true;
            stars = Solver::StarsFor(coins - std::popcount(taken));
            return;
        }
        for (Cell cell : slide.path) {
            Enter(cell);
            if (lost) return;
        }
        at = slide.target;
    }
};

Ball Spawned(const Solver& solver, Cell spawn) {
    Ball ball{&solver.Built(), solver.CoinCount(), spawn};
    ball.Enter(spawn);
    return ball;
}

// Plays a move list and says what it earned, or 0 when it did not win on its last move.
int32_t StarsOfRoad(const Solver& solver, Cell spawn, const std::vector<Direction>& moves) {
    Ball ball = Spawned(solver, spawn);
    for (size_t i = 0; i < moves.size(); ++i) {
        if (ball.won || ball.lost) return 0;
        ball.Move(moves[i]);
    }
    return ball.won ? ball.stars : 0;
}

// Shortest win per exact rating by trying every move list up to `depth` moves.
void BruteForce(const Ball& ball, int32_t depth, int32_t made, std::array<int32_t, 3>& best) {
    if (made == depth) return;
    for (Direction d : kDirections) {
        Ball next = ball;
        next.Move(d);
        if (next.won) {
            int32_t& b = best[next.stars - 1];
            if (b < 0 || made + 1 < b) b = made + 1;
        } else if (!next.lost) {
            BruteForce(next, depth, made + 1, best);
        }
    }
}

struct SearchCase {
    const char* name;
    const char* art;
    int32_t three, two, one;  // fewest steps for at least 3, 2, 1 stars; -1 impossible
};

const SearchCase kSearchCases[] = {
    {"no coins: the exit is open from the start", "#E#\n#.#\n#o#", 1, 1, 1},
    {"a coin opens the exit",
     "###E#\n"
     "#...#\n"
     "#.#c#\n"
     "#o..#\n"
     "#####",
     3, 3, 3},
    {"the closed exit kills, so the coin comes first",
     "#E###\n"
     "#o.c#\n"
     "#####",
     3, 3, 3},
    // The level is won as the move starts, so nothing on the way out can kill the ball.
    {"a winning slide flies over a deadly cell", "#E#\n#x#\n#o#", 1, 1, 1},
    // Right from the spawn takes the near coin and stops on the exit; the far coin costs more.
    // Leaving with the near coin still on the way out earns 2 stars, not 3.
    {"coins on the way out do not count",
     "#####\n"
     "#c..#\n"
     "#.#.#\n"
     "#o.cE\n"
     "#####",
     4, 2, 2},
    // Right at once would take the coin and leave in 2 moves, over the deadly cell.
    {"a deadly cell blocks the short road",
     "#####E#\n"
     "#o.x.c#\n"
     "#.###.#\n"
     "#.....#\n"
     "#######",
     4, 4, 4},
    {"a ball walled in never wins", "#E#\n###\n#o#", -1, -1, -1},
    {"one star is all three coins allow quickly",
     "#E#####\n"
     "#.....#\n"
     "#c#c#c#\n"
     "#o#...#\n"
     "#######",
     -1, -1, 2},
    {"a coin under the spawn is taken at once", "#E#\n#.#\n#o#\n###", 1, 1, 1},
};

TEST(Solver, FindsTheFewestStepsForEachRating) {
    for (const SearchCase& c : kSearchCases) {
        const AsciiLevel level = ParseAsciiLevel(c.art);
        const Solver solver(level.board, SpawnOf(level));
        const int32_t expected[3] = {c.one, c.two, c.three};
        for (int32_t stars = 1; stars <= 3; ++stars) {
            const StarRoad& road = solver.FromStart().AtLeast(stars);
            const int32_t want = expected[stars - 1];
            EXPECT_EQ(road.possible ? road.steps : -1, want) << c.name << ", " << stars << " stars";
            if (!road.possible) continue;
            EXPECT_EQ(road.moves.size(), static_cast<size_t>(road.steps)) << c.name;
            const int32_t earned = StarsOfRoad(solver, level.spawn, road.moves);
            EXPECT_GE(earned, stars) << c.name << ": " << FormatMoves(road.moves);
            EXPECT_EQ(earned, road.stars) << c.name;
        }
    }
}

TEST(Solver, TheGlideOntoTheSpawnTakesAndLosesNothing) {
    // A coin under the spawn stays (the exit stays closed), a deadly spawn does not kill.
    const AsciiLevel level = ParseAsciiLevel("#E#\n#.#\n#.#\n###");
    Board board = level.board;
    board[2][1] = Coin;
    const Solver onCoin(board, {1, 2});
    EXPECT_EQ(onCoin.Start().coinsTaken, 0u);
    EXPECT_FALSE(onCoin.FromStart().CanWin());  // up runs onto the closed exit
    board[2][1] = kDeadlyCode;
    board[1][1] = Coin;
    const Solver onDeadly(board, {1, 2});
    EXPECT_TRUE(onDeadly.FromStart().CanWin());
}

TEST(Solver, AgreesWithABruteForceSearchOnRandomBoards) {
    std::mt19937 random(20240611);
    int32_t solvable = 0;
    for (int32_t trial = 0; trial < 120; ++trial) {
        const int32_t rows = 4 + static_cast<int32_t>(random() % 3);
        const int32_t cols = 4 + static_cast<int32_t>(random() % 3);
        Board board(rows, BoardRow(cols, Road));
        for (BoardRow& row : board) {
            for (int32_t& code : row) {
                const uint32_t roll = random() % 100;
                code = roll < 22 ? Wall : roll < 30 ? Coin : roll < 35 ? kDeadlyCode : Road;
            }
        }
        // One exit somewhere on the border, away from the corners' double meaning.
        const int32_t side = static_cast<int32_t>(random() % 4);
        const int32_t along = 1 + static_cast<int32_t>(random() % (side < 2 ? cols - 2 : rows - 2));
        int32_t& exit = side == 0   ? board[0][along]
                        : side == 1 ? board[rows - 1][along]
                        : side == 2 ? board[along][0]
                                    : board[along][cols - 1];
        exit = Exit;
        const Cell spawn{1 + static_cast<int32_t>(random() % (rows - 2)),
                         1 + static_cast<int32_t>(random() % (cols - 2))};
        board[spawn.row][spawn.col] = Road;

        const Solver solver(board, {spawn.col, spawn.row});
        constexpr int32_t kDepth = 7;
        std::array<int32_t, 3> exact = {-1, -1, -1};
        BruteForce(Spawned(solver, spawn), kDepth, 0, exact);
        for (int32_t stars = 1; stars <= 3; ++stars) {
            int32_t shortest = -1;  // over every rating at or above `stars`
            for (int32_t s = stars; s <= 3; ++s) {
                if (exact[s - 1] >= 0 && (shortest < 0 || exact[s - 1] < shortest))
                    shortest = exact[s - 1];
            }
            const StarRoad& road = solver.FromStart().AtLeast(stars);
            if (shortest >= 0) {
                ++solvable;
                ASSERT_TRUE(road.possible) << DrawAsciiBoard(board);
                EXPECT_EQ(road.steps, shortest) << DrawAsciiBoard(board) << stars << " stars";
            } else if (road.possible) {
                EXPECT_GT(road.steps, kDepth) << DrawAsciiBoard(board) << stars << " stars";
            }
        }
    }
    EXPECT_GT(solvable, 60);  // the boards must exercise the search, not only dead ends
}

TEST(Solver, OutlookFindsDeadEndsAndTheBestNextMove) {
    const AsciiLevel level = ParseAsciiLevel(
        "#E###\n"
        "#...#\n"
        "#.#x#\n"
        "#o#.#\n"
        "#####");
    const Solver solver(level.board, SpawnOf(level));
    EXPECT_EQ(solver.FromStart().BestMove(), Direction::Up);
    EXPECT_EQ(solver.FromStart().BestStars(), 3);

    // In the right pocket every way out runs over the deadly cell.
    const Outlook pocket = solver.From({{3, 3}, 0});
    EXPECT_FALSE(pocket.CanWin());
    EXPECT_EQ(pocket.BestStars(), 0);
    EXPECT_FALSE(pocket.BestMove().has_value());
    const MoveResult up = solver.Apply({{3, 3}, 0}, Direction::Up);
    EXPECT_EQ(up.outcome, SlideOutcome::Lose);
    EXPECT_EQ(up.lostAt, (Cell{2, 3}));
}

TEST(Solver, OutlookPrefersMoreStarsOverFewerSteps) {
    const AsciiLevel level = ParseAsciiLevel(
        "#####\n"
        "#c..#\n"
        "#.#.#\n"
        "#o.cE\n"
        "#####");
    const Solver solver(level.board, SpawnOf(level));
    // Right is the 2-step road to 2 stars; up starts the 4-step road to 3.
    EXPECT_EQ(solver.FromStart().AtLeast(2).moves.front(), Direction::Right);
    EXPECT_EQ(solver.FromStart().BestMove(), Direction::Up);
    // With the far coin taken and the ball back at the spawn, leaving at once passes the near coin
    // on the way out: 2 stars; 3 need the long way round to take it first.
    const Outlook later = solver.From({{3, 1}, 1u});
    EXPECT_EQ(later.AtLeast(2).steps, 1);
    EXPECT_EQ(later.AtLeast(3).steps, 4);
}

TEST(Solver, IsExactWithTwelveCoinsAndRefusesThirteen) {
    Board board = ParseAsciiLevel(
                      "##############\n"
                      "o............E\n"
                      "##############")
                      .board;
    for (int32_t col = 1; col <= 12; ++col) board[1][col] = Coin;
    const Solver twelve(board, {0, 1});
    EXPECT_EQ(twelve.CoinCount(), 12);
    // The first slide takes every coin and stops on the exit; the second leaves.
    EXPECT_EQ(twelve.FromStart().AtLeast(3).steps, 2);

    board[0][3] = Coin;
    EXPECT_THROW(Solver(board, {0, 1}), engine::ArgumentError);
}

TEST(Solver, RefusesBoardsOverItsSizeLimitsNamingThem) {
    // Just past the limit on cells: refused before any copy of the board is made.
    Board wide(256, BoardRow(257, Road));
    wide[0][5] = Exit;
    try {
        Solver solver(wide, {1, 1});
        ADD_FAILURE() << "a board of 256 x 257 cells was solved";
    } catch (const engine::ArgumentError& error) {
        EXPECT_NE(std::string(error.what()).find("limit of 65536"), std::string::npos)
            << error.what();
    }
    // Positions are cells x 2^coins: 64 x 64 cells take 12 coins, one more row does not.
    EXPECT_EQ(Solver::SizeProblem(Solver::kMaxCells, 0), std::nullopt);
    EXPECT_EQ(Solver::SizeProblem(64 * 64, 12), std::nullopt);
    const std::optional<std::string> tall = Solver::SizeProblem(64 * 65, 12);
    ASSERT_TRUE(tall);
    EXPECT_NE(tall->find("limit of 16777216"), std::string::npos) << *tall;
}

TEST(Solver, RefusesBadInput) {
    const Board board = ParseAsciiLevel("#E#\n#.#").board;
    EXPECT_THROW(Solver(board, {3, 0}), engine::ArgumentError);
    EXPECT_THROW(Solver(board, {1, -1}), engine::ArgumentError);
    EXPECT_THROW(Solver(Board{{0, 2}, {0}}, {0, 0}), engine::ArgumentError);
    EXPECT_THROW(Solver(Board{}, {0, 0}), engine::ArgumentError);
    const Solver solver(board, {1, 1});
    EXPECT_THROW(solver.FromStart().AtLeast(0), engine::ArgumentError);
    EXPECT_THROW(solver.FromStart().AtLeast(4), engine::ArgumentError);
    EXPECT_THROW(solver.From({{2, 1}, 0}), engine::ArgumentError);
}

}  // namespace
}  // namespace slipway
