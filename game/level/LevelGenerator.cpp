// LevelGenerator.cpp: random boards with mirrored walls, kept when the solver likes them.
#include "game/level/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Errors.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelDifficulty.h"
#include "game/level/Solver.h"
#include "game/level/WallPicture.h"

namespace slipway {

namespace {

constexpr int32_t kMaxSide = 30;
// How near the wanted difficulty a proposal must come.
constexpr double kDifficultyMargin = 0.5;
// Places tried for one deadly cell, or for the exit, before the board is given up.
constexpr int32_t kPlaceTries = 40;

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
int32_t CountTraps(const Solver& solver) {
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
bool LeavesOverDeadly(const Solver& solver, const std::vector<Direction>& moves) {
    PlayState state = solver.Start();
    for (size_t i = 0; i + 1 < moves.size(); ++i) state = solver.Apply(state, moves[i]).next;
    const SlideResult last = Slide(solver.Built(), state.cell, moves.back(), true);
    return std::any_of(last.path.begin(), last.path.end(), [&](Cell cell) {
        return solver.Built()[cell.row][cell.col] == kDeadlyCode;
    });
}

// Whether Judge rates a board with this many 3-star steps: the dearest part of judging it.
bool NeverRate(int32_t) { return false; }
bool AlwaysRate(int32_t) { return true; }

// The board as a proposal when it ships, every one of its `deadly` cells is a trap and its best
// road does not leave over one; rated when `rate` says so for its 3-star steps.
std::optional<GeneratedLevel> Judge(const Board& board, engine::GridPoint spawn, int32_t deadly,
                                    const std::function<bool(int32_t)>& rate) {
    if (!SpreadOut(board)) return std::nullopt;
    std::optional<GeneratedLevel> level;
    const LevelReport report = CheckLevel(board, spawn, [&](const Solver& solver) {
        std::array<std::optional<int32_t>, 3> fewest;
        for (int32_t stars = 1; stars <= 3; ++stars) {
            const StarRoad& road = solver.FromStart().AtLeast(stars);
            if (road.possible) fewest[stars - 1] = road.steps;
        }
        const StarRoad& best = solver.FromStart().AtLeast(3);
        if (!best.possible ||
            (deadly > 0 && (CountTraps(solver) != deadly || LeavesOverDeadly(solver, best.moves))))
            return fewest;
        level = GeneratedLevel{board, spawn, best.steps, best.moves, 0};
        if (rate(best.steps)) level->difficulty = RateDifficulty(solver).difficulty;
        return fewest;
    });
    if (!report.Passed()) return std::nullopt;
    return level;
}

}  // namespace

bool SpreadOut(const Board& board) {
    for (size_t r = 0; r < board.size(); ++r) {
        for (size_t c = 0; c < board[r].size(); ++c) {
            const int32_t code = board[r][c];
            if (code != Coin && code != kDeadlyCode) continue;
            if ((c + 1 < board[r].size() && board[r][c + 1] == code) ||
                (r + 1 < board.size() && board[r + 1][c] == code))
                return false;
        }
    }
    return true;
}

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
    // A mirrored picture that reads in the menu's preview (WallPicture.h).
    if (std::optional<Board> picture = DrawWallPicture(w, h, random_)) return *picture;
    for (int32_t r = 0; r < h; ++r) {
        for (int32_t c = 0; c < w; ++c) {
            if (r == 0 || c == 0 || r == h - 1 || c == w - 1) board[r][c] = Wall;
        }
    }
    // Where no tidy picture fits (a small board): short bars mirrored left to right.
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

int32_t LevelGenerator::StepShortfall(int32_t steps) const {
    const int32_t over = settings_.maxSteps > 0 ? std::max(0, steps - settings_.maxSteps) : 0;
    return std::max(0, settings_.minSteps - steps) + over;
}

double LevelGenerator::Cost(const GeneratedLevel& level) const {
    const double difficulty = settings_.difficulty
                                  ? std::abs(level.difficulty - *settings_.difficulty)
                                  : -level.difficulty;
    return 10.0 * StepShortfall(level.steps) + difficulty;
}

bool LevelGenerator::Wanted(const GeneratedLevel& level) const {
    return StepShortfall(level.steps) == 0 &&
           (!settings_.difficulty ||
            std::abs(level.difficulty - *settings_.difficulty) <= kDifficultyMargin);
}

bool LevelGenerator::Place(Draft& draft, std::vector<Cell>& free, int32_t code, int32_t count) {
    for (int32_t placed = 0; placed < count; ++placed) {
        // Coins go first, so the deadly cells on the board are those placed so far.
        const int32_t deadly = code == kDeadlyCode ? placed + 1 : 0;
        bool found = false;
        for (int32_t tries = 0; tries < kPlaceTries && !free.empty() && !found; ++tries) {
            const size_t pick = random_() % free.size();
            const Cell cell = free[pick];
            free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
            draft.board[cell.row][cell.col] = code;
            found = Judge(draft.board, draft.spawn, deadly, NeverRate).has_value();
            if (!found) draft.board[cell.row][cell.col] = Road;
        }
        if (!found) return false;
    }
    return true;
}

bool LevelGenerator::Nudge(Draft& draft) {
    Board& board = draft.board;
    std::vector<Cell> coins, deadly;
    Cell exit{};
    for (int32_t r = 0; r < settings_.height; ++r) {
        for (int32_t c = 0; c < settings_.width; ++c) {
            if (board[r][c] == Coin) coins.push_back({r, c});
            if (board[r][c] == kDeadlyCode) deadly.push_back({r, c});
            if (board[r][c] == Exit) exit = {r, c};
        }
    }
    // Mostly the coins and the deadly cells: they make the puzzle; now and then the ends of it.
    const uint32_t what = random_() % 20;
    if ((what < 9 && !coins.empty()) || (what < 16 && !deadly.empty())) {
        const std::vector<Cell>& items = what < 9 && !coins.empty() ? coins : deadly;
        const Cell from = items[random_() % items.size()];
        const std::vector<Cell> passed = PassedCells(board, {draft.spawn.y, draft.spawn.x});
        if (passed.empty()) return false;
        const Cell to = passed[random_() % passed.size()];
        std::swap(board[from.row][from.col], board[to.row][to.col]);
        return true;
    }
    if (what < 18) {
        const std::optional<Cell> spawn = RandomFree(board);
        if (!spawn) return false;
        draft.spawn = {spawn->col, spawn->row};
        return true;
    }
    board[exit.row][exit.col] = Wall;
    for (int32_t tries = 0; tries < kPlaceTries; ++tries)
        if (PlaceExit(board)) return true;
    board[exit.row][exit.col] = Exit;
    return false;
}

GeneratedLevel LevelGenerator::Polish(Draft draft, GeneratedLevel best) {
    double cost = Cost(best);
    for (int32_t move = 0; move < settings_.polish; ++move) {
        if (settings_.difficulty && Wanted(best) &&
            std::abs(best.difficulty - *settings_.difficulty) <= kDifficultyMargin / 2)
            break;  // near enough: more climbing would only wander about the wanted figure
        Draft next = draft;
        if (!Nudge(next)) continue;
        const std::optional<GeneratedLevel> level =
            Judge(next.board, next.spawn, settings_.deadly, AlwaysRate);
        if (!level || Cost(*level) > cost) continue;
        // Equal costs are taken too, so the climb can cross a level stretch.
        cost = Cost(*level);
        best = *level;
        draft = std::move(next);
    }
    return best;
}

std::optional<LevelGenerator::Draft> LevelGenerator::OpenBoard() {
    const Board walls = Walls();
    for (int32_t tries = 0; tries < kPlaceTries; ++tries) {
        Board board = walls;
        if (!PlaceExit(board)) continue;
        const std::optional<Cell> spawn = RandomFree(board);
        if (!spawn) continue;
        const engine::GridPoint at{spawn->col, spawn->row};
        if (Judge(board, at, 0, NeverRate)) return Draft{std::move(board), at};
    }
    return std::nullopt;
}

std::optional<GeneratedLevel> LevelGenerator::Next() {
    const auto inRange = [this](int32_t steps) { return StepShortfall(steps) == 0; };
    while (tried_ < settings_.attempts) {
        ++tried_;
        std::optional<Draft> draft = OpenBoard();
        if (!draft) continue;
        Board& board = draft->board;
        // Coins and deadly cells go where slides pass: elsewhere they could never be met.
        std::vector<Cell> passed = PassedCells(board, {draft->spawn.y, draft->spawn.x});
        if (static_cast<int32_t>(passed.size()) < settings_.coins + settings_.deadly) continue;
        std::shuffle(passed.begin(), passed.end(), random_);
        if (settings_.polish > 0) {
            // One at a time, each where the board still ships: a coin or a deadly cell dropped
            // anywhere on the way would often cut a needed road.
            if (!Place(*draft, passed, Coin, settings_.coins) ||
                !Place(*draft, passed, kDeadlyCode, settings_.deadly))
                continue;
            if (!seen_.insert(board).second) continue;
            std::optional<GeneratedLevel> level =
                Judge(board, draft->spawn, settings_.deadly, AlwaysRate);
            if (!level) continue;
            const Board drawn = board;
            GeneratedLevel best = Polish(std::move(*draft), std::move(*level));
            if (best.board != drawn && !seen_.insert(best.board).second) continue;
            if (Wanted(best)) return best;
            continue;
        }
        for (int32_t i = 0; i < settings_.coins + settings_.deadly; ++i) {
            board[passed[i].row][passed[i].col] = i < settings_.coins ? Coin : kDeadlyCode;
        }
        if (!seen_.insert(board).second) continue;
        std::optional<GeneratedLevel> level = Judge(board, draft->spawn, settings_.deadly, inRange);
        if (level && Wanted(*level)) return level;
    }
    return std::nullopt;
}

}  // namespace slipway
