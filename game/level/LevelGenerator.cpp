// LevelGenerator.cpp: random boards with mirrored walls, kept when the solver likes them.
#include "game/level/LevelGenerator.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "game/level/LevelCheck.h"
#include "game/level/Solver.h"

namespace slipway {

namespace {

constexpr int32_t kMaxSide = 30;

// Fewest steps to 3 stars, or -1.
int32_t ThreeStarSteps(const Board& board, engine::GridPoint spawn) {
    const Solver solver(board, spawn);
    const StarRoad& road = solver.FromStart().AtLeast(3);
    return road.possible ? road.steps : -1;
}

// The road cells that slides from the spawn cross or stop on (not the spawn or the exit), on
// the bare board with the exit open; a won slide meets nothing, so it does not count.
std::vector<Cell> PassedCells(const Board& fileBoard, Cell spawn) {
    Board built = fileBoard;
    CodeBoard(built);
    const int32_t columns = static_cast<int32_t>(built[0].size());
    auto indexOf = [&](Cell cell) { return static_cast<size_t>(cell.row * columns + cell.col); };
    std::vector<bool> stopped(built.size() * columns, false), met(stopped.size(), false);
    std::vector<Cell> queue = {spawn}, passed;
    stopped[indexOf(spawn)] = met[indexOf(spawn)] = true;
    for (size_t head = 0; head < queue.size(); ++head) {
        for (Direction d : kDirections) {
            const SlideResult slide = Slide(built, queue[head], d, true);
            if (slide.won) continue;
            for (Cell cell : slide.path) {
                if (met[indexOf(cell)] || built[cell.row][cell.col] != Road) continue;
                met[indexOf(cell)] = true;
                passed.push_back(cell);
            }
            if (!stopped[indexOf(slide.target)]) {
                stopped[indexOf(slide.target)] = true;
                queue.push_back(slide.target);
            }
        }
    }
    return passed;
}

// The deadly cells that end some move from a position the ball can reach.
int32_t CountTraps(const Board& fileBoard, engine::GridPoint spawn) {
    const Solver solver(fileBoard, spawn);
    std::set<std::pair<int32_t, int32_t>> traps;
    for (const PlayState& state : solver.ReachableStates()) {
        for (Direction d : kDirections) {
            const MoveResult move = solver.Apply(state, d);
            const Cell at = move.lostAt;
            if (move.outcome == SlideOutcome::Lose &&
                solver.Built()[at.row][at.col] == kDeadlyCode) {
                traps.emplace(at.row, at.col);
            }
        }
    }
    return static_cast<int32_t>(traps.size());
}

// The best road's winning move flies over a deadly cell: harmless, as the level is already won,
// but it looks like a fault to the player.
bool LeavesOverDeadly(const Board& fileBoard, engine::GridPoint spawn,
                      const std::vector<Direction>& moves) {
    const Solver solver(fileBoard, spawn);
    PlayState state = solver.Start();
    for (size_t i = 0; i + 1 < moves.size(); ++i) state = solver.Apply(state, moves[i]).next;
    const SlideResult last = Slide(solver.Built(), state.cell, moves.back(), true);
    return std::any_of(last.path.begin(), last.path.end(), [&](Cell cell) {
        return solver.Built()[cell.row][cell.col] == kDeadlyCode;
    });
}

}  // namespace

LevelGenerator::LevelGenerator(GeneratorSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed) {
    const GeneratorSettings& s = settings_;
    if (s.width < 3 || s.height < 3 || s.width > kMaxSide || s.height > kMaxSide) {
        throw engine::ArgumentError("a board is 3 to " + std::to_string(kMaxSide) +
                                    " cells on a side");
    }
    if (s.coins < 0 || s.coins > Solver::kMaxCoins || s.deadly < 0) {
        throw engine::ArgumentError("coins are 0 to " + std::to_string(Solver::kMaxCoins) +
                                    " and deadly cells 0 or more");
    }
    if (s.coins + s.deadly + 1 > (s.width - 2) * (s.height - 2)) {
        throw engine::ArgumentError(
            "the coins, deadly cells and ball do not fit inside the border");
    }
    if (s.walls && (static_cast<int32_t>(s.walls->size()) != s.height ||
                    std::any_of(s.walls->begin(), s.walls->end(), [&](const BoardRow& row) {
                        return static_cast<int32_t>(row.size()) != s.width;
                    }))) {
        throw engine::ArgumentError("the wall picture is not " + std::to_string(s.width) + "x" +
                                    std::to_string(s.height));
    }
}

Board LevelGenerator::Walls() {
    const int32_t w = settings_.width, h = settings_.height;
    Board board(h, BoardRow(w, Road));
    if (settings_.walls) {
        for (int32_t r = 0; r < h; ++r) {
            for (int32_t c = 0; c < w; ++c)
                board[r][c] = (*settings_.walls)[r][c] == Wall ? Wall : Road;
        }
        return board;
    }
    for (int32_t r = 0; r < h; ++r) {
        for (int32_t c = 0; c < w; ++c) {
            if (r == 0 || c == 0 || r == h - 1 || c == w - 1) board[r][c] = Wall;
        }
    }
    // Short bars mirrored left to right, so the walls read as a picture rather than as noise.
    const int32_t bars = (w - 2) * (h - 2) / 7 + static_cast<int32_t>(random_() % 3);
    for (int32_t i = 0; i < bars; ++i) {
        const bool across = random_() % 2 == 0;
        const int32_t length = 1 + static_cast<int32_t>(random_() % 3);
        int32_t r = 1 + static_cast<int32_t>(random_() % (h - 2));
        int32_t c = 1 + static_cast<int32_t>(random_() % (w - 2));
        for (int32_t k = 0; k < length && r < h - 1 && c < w - 1; ++k) {
            board[r][c] = Wall;
            board[r][w - 1 - c] = Wall;
            (across ? c : r) += 1;
        }
    }
    return board;
}

bool LevelGenerator::PlaceExit(Board& board) {
    const int32_t w = settings_.width, h = settings_.height;
    const Direction side = settings_.exitSide ? *settings_.exitSide : kDirections[random_() % 4];
    const bool vertical = side == Direction::Down || side == Direction::Up;
    // Never a corner: the exit's side would then depend on the coding order.
    const int32_t along = 1 + static_cast<int32_t>(random_() % ((vertical ? w : h) - 2));
    Cell exit, inside;
    switch (side) {
        case Direction::Up: exit = {0, along}, inside = {1, along}; break;
        case Direction::Down: exit = {h - 1, along}, inside = {h - 2, along}; break;
        case Direction::Left: exit = {along, 0}, inside = {along, 1}; break;
        case Direction::Right: exit = {along, w - 1}, inside = {along, w - 2}; break;
    }
    if (board[inside.row][inside.col] == Wall) return false;
    board[exit.row][exit.col] = Exit;
    return true;
}

std::optional<Cell> LevelGenerator::RandomFree(const Board& board) {
    const int32_t w = settings_.width, h = settings_.height;
    for (int32_t tries = 0; tries < 4 * w * h; ++tries) {
        const Cell cell{1 + static_cast<int32_t>(random_() % (h - 2)),
                        1 + static_cast<int32_t>(random_() % (w - 2))};
        if (board[cell.row][cell.col] == Road) return cell;
    }
    return std::nullopt;
}

std::optional<GeneratedLevel> LevelGenerator::Next() {
    while (tried_ < settings_.attempts) {
        ++tried_;
        Board board = Walls();
        if (!PlaceExit(board)) continue;
        const std::optional<Cell> spawnCell = RandomFree(board);
        if (!spawnCell) continue;
        const engine::GridPoint spawn{spawnCell->col, spawnCell->row};
        // Coins and deadly cells go where slides pass: elsewhere they could never be met.
        std::vector<Cell> passed = PassedCells(board, *spawnCell);
        if (static_cast<int32_t>(passed.size()) < settings_.coins + settings_.deadly) continue;
        std::shuffle(passed.begin(), passed.end(), random_);
        for (int32_t i = 0; i < settings_.coins + settings_.deadly; ++i) {
            board[passed[i].row][passed[i].col] = i < settings_.coins ? Coin : kDeadlyCode;
        }
        if (seen_.count(board) != 0) continue;
        seen_.insert(board);

        const int32_t steps = ThreeStarSteps(board, spawn);
        if (steps < settings_.minSteps || (settings_.maxSteps > 0 && steps > settings_.maxSteps))
            continue;
        const LevelReport report = CheckLevel(board, spawn, steps);
        if (!report.Passed()) continue;
        // Every deadly cell must catch some careless move, or it is only decoration.
        if (settings_.deadly > 0 && CountTraps(board, spawn) != settings_.deadly) continue;
        if (settings_.deadly > 0 && LeavesOverDeadly(board, spawn, report.bestMoves)) continue;
        return GeneratedLevel{std::move(board), spawn, steps, report.bestMoves};
    }
    return std::nullopt;
}

}  // namespace slipway
