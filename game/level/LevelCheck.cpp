// LevelCheck.cpp: the shipping rules of a level, with a reason for each fault.
#include "game/level/LevelCheck.h"

#include "game/level/Solver.h"

namespace slipway {

namespace {

std::string At(int32_t col, int32_t row) {
    return "(" + std::to_string(col) + "," + std::to_string(row) + ")";
}

bool OnBorder(const Board& board, int32_t row, int32_t col) {
    return ExitCodeAt(board, row, col) != Exit;
}

// Counts the cells and finds what the board builder would refuse or leave uncoded.
void Survey(const Board& board, LevelReport& report) {
    int32_t exits = 0;
    for (int32_t r = 0; r < report.rows; ++r) {
        for (int32_t c = 0; c < static_cast<int32_t>(board[r].size()); ++c) {
            const int32_t code = board[r][c];
            if (code == Coin) ++report.coins;
            if (code == kDeadlyCode) ++report.deadly;
            if (code < 0)
                report.problems.push_back("cell " + At(c, r) + " has the negative code " +
                                          std::to_string(code));
            if (code != Exit) continue;
            ++exits;
            if (!OnBorder(board, r, c))
                report.problems.push_back("the exit at " + At(c, r) + " is not on the border");
        }
    }
    if (exits != 1) report.problems.push_back(std::to_string(exits) + " exits, not exactly one");
    if (report.coins > Solver::kMaxCoins) {
        report.problems.push_back(std::to_string(report.coins) + " coins, more than the " +
                                  std::to_string(Solver::kMaxCoins) + " coin slots");
    }
}

}  // namespace

namespace {

// The checks; without a step target the 3-star minimum counts as one. `solve`, when given, works
// out the fewest steps with the solver in a search of its own (and no 3-star move list is kept).
LevelReport Check(const Board& fileBoard, engine::GridPoint spawn, std::optional<int32_t> maxSteps,
                  const StepSearch& solve) {
    LevelReport report;
    report.rows = static_cast<int32_t>(fileBoard.size());
    report.columns = fileBoard.empty() ? 0 : static_cast<int32_t>(fileBoard[0].size());
    if (report.rows == 0 || report.columns == 0) {
        report.problems.push_back("the board has no cells");
        return report;
    }
    for (const BoardRow& row : fileBoard) {
        if (static_cast<int32_t>(row.size()) != report.columns) {
            report.problems.push_back("the rows differ in length");
            return report;
        }
    }
    Survey(fileBoard, report);
    if (spawn.x < 0 || spawn.x >= report.columns || spawn.y < 0 || spawn.y >= report.rows) {
        report.problems.push_back("spawn " + At(spawn.x, spawn.y) + " is off the board");
        return report;
    }
    if (fileBoard[spawn.y][spawn.x] == Wall) {
        report.problems.push_back("spawn " + At(spawn.x, spawn.y) + " is on a wall");
        return report;
    }
    // The glide onto the spawn visits nothing, so a coin, a deadly cell or the exit there would
    // play differently from how it looks: the ball starts on open road.
    if (fileBoard[spawn.y][spawn.x] != Road) {
        report.problems.push_back("spawn " + At(spawn.x, spawn.y) + " is not on open road");
        return report;
    }
    if (report.coins > Solver::kMaxCoins) return report;
    const int64_t cells = int64_t{report.rows} * report.columns;
    if (auto tooBig = Solver::SizeProblem(cells, report.coins)) {
        report.problems.push_back(*tooBig);
        return report;
    }

    const Solver solver(fileBoard, spawn);
    if (solve) {
        report.minSteps = solve(solver);
    } else {
        for (int32_t stars = 1; stars <= 3; ++stars) {
            const StarRoad& road = solver.FromStart().AtLeast(stars);
            if (road.possible) report.minSteps[stars - 1] = road.steps;
        }
    }
    if (!report.minSteps[0]) {
        report.problems.push_back("cannot be won");
    } else if (!report.minSteps[2]) {
        report.problems.push_back("3 stars cannot be reached");
    }
    if (report.minSteps[2]) {
        if (!solve) report.bestMoves = solver.FromStart().AtLeast(3).moves;
        if (maxSteps && *report.minSteps[2] != *maxSteps) {
            report.problems.push_back("maxSteps " + std::to_string(*maxSteps) +
                                      " but 3 stars take " + std::to_string(*report.minSteps[2]) +
                                      " steps");
        }
    }
    return report;
}

}  // namespace

LevelReport CheckLevel(const Board& fileBoard, engine::GridPoint spawn, int32_t maxSteps) {
    return Check(fileBoard, spawn, maxSteps, {});
}

LevelReport CheckLevel(const Board& fileBoard, engine::GridPoint spawn, const StepSearch& solve) {
    return Check(fileBoard, spawn, std::nullopt, solve);
}

}  // namespace slipway
