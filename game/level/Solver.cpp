// Solver.cpp: breadth-first search over resting cells and coins taken.
#include "game/level/Solver.h"

#include <bit>
#include <string>

#include "engine/core/Errors.h"

namespace slipway {

namespace {

Board CodedCopy(const Board& fileBoard, int32_t& coins) {
    int64_t cells = 0;
    for (const BoardRow& row : fileBoard) cells += static_cast<int64_t>(row.size());
    // Before the copy: a board too big to solve is refused before it costs any memory.
    if (cells > Solver::kMaxCells) throw engine::ArgumentError(*Solver::SizeProblem(cells, 0));
    Board built = fileBoard;
    coins = CodeBoard(built);
    if (coins > Solver::kMaxCoins) {
        throw engine::ArgumentError(std::to_string(coins) + " coins, more than the " +
                                    std::to_string(Solver::kMaxCoins) + " coin slots");
    }
    if (auto problem = Solver::SizeProblem(cells, coins)) throw engine::ArgumentError(*problem);
    return built;
}

// The first win found for a rating, as the search met it.
struct FoundWin {
    bool found = false;
    int64_t from = 0;  // state index the winning move is made from
    Direction direction = Direction::Down;
    int32_t steps = 0;
};

}  // namespace

std::optional<std::string> Solver::SizeProblem(int64_t cells, int32_t coins) {
    if (cells > kMaxCells) {
        return "the board has " + std::to_string(cells) +
               " cells, more than the solver's limit of " + std::to_string(kMaxCells);
    }
    if (coins < 0 || coins > kMaxCoins) return std::nullopt;  // the coin count has its own rule
    const int64_t positions = cells << coins;
    if (positions > kMaxPositions) {
        return "the board's " + std::to_string(cells) + " cells with " + std::to_string(coins) +
               " coins make " + std::to_string(positions) +
               " positions (cells x 2^coins), more than the solver's limit of " +
               std::to_string(kMaxPositions);
    }
    return std::nullopt;
}

const StarRoad& Outlook::AtLeast(int32_t stars) const {
    if (stars < 1 || stars > 3) throw engine::ArgumentError("a rating is 1 to 3 stars");
    return roads[stars - 1];
}

int32_t Outlook::BestStars() const {
    for (int32_t stars = 3; stars >= 1; --stars) {
        if (roads[stars - 1].possible) return stars;
    }
    return 0;
}

std::optional<Direction> Outlook::BestMove() const {
    const int32_t stars = BestStars();
    if (stars == 0) return std::nullopt;
    return roads[stars - 1].moves.front();
}

Solver::Solver(const Board& fileBoard, engine::GridPoint spawn)
    : built_(CodedCopy(fileBoard, coins_)), table_(built_) {
    if (spawn.y < 0 || spawn.y >= table_.Rows() || spawn.x < 0 || spawn.x >= table_.Columns()) {
        throw engine::ArgumentError("spawn (" + std::to_string(spawn.x) + "," +
                                    std::to_string(spawn.y) + ") is off the board");
    }
    // As in the game, the glide onto the spawn visits nothing: a coin there is not taken and a
    // deadly cell there does not kill until the ball passes it again.
    start_.cell = {spawn.y, spawn.x};
}

MoveResult Solver::Apply(PlayState state, Direction d) const {
    const SlideStep& step = table_.At(table_.IndexOf(state.cell), d, ExitOpen(state.coinsTaken));
    MoveResult result{step.outcome, state, {}, 0};
    if (step.outcome == SlideOutcome::Win) {
        result.stars = StarsFor(coins_ - std::popcount(state.coinsTaken));
    } else if (step.outcome == SlideOutcome::Stop) {
        result.next = {step.end, state.coinsTaken | step.coinsPassed};
    } else {
        result.lostAt = step.end;
    }
    return result;
}

Solver::Walk Solver::Search(PlayState root, const WinSeen& onWin) const {
    if (root.cell.row < 0 || root.cell.row >= table_.Rows() || root.cell.col < 0 ||
        root.cell.col >= table_.Columns()) {
        throw engine::ArgumentError("the position is off the board");
    }
    const size_t stateCount = static_cast<size_t>(table_.Rows()) * table_.Columns() << coins_;
    Walk walk;
    walk.parent.assign(stateCount, -1);
    walk.steps.assign(stateCount, -1);
    walk.via.assign(stateCount, Direction::Down);
    walk.order.reserve(1024);
    const int64_t start = IndexOf(root);
    walk.steps[start] = 0;
    walk.order.push_back(start);
    for (size_t head = 0; head < walk.order.size(); ++head) {
        const int64_t current = walk.order[head];
        for (Direction d : kDirections) {
            const MoveResult move = Apply(StateAt(current), d);
            if (move.outcome == SlideOutcome::Win) {
                if (!onWin(current, d, move.stars, walk.steps[current] + 1)) return walk;
            } else if (move.outcome == SlideOutcome::Stop) {
                const int64_t next = IndexOf(move.next);
                if (walk.steps[next] < 0) {
                    walk.steps[next] = walk.steps[current] + 1;
                    walk.parent[next] = current;
                    walk.via[next] = d;
                    walk.order.push_back(next);
                }
            }
        }
    }
    return walk;
}

std::vector<PlayState> Solver::ReachableStates() const {
    const Walk walk = Search(start_, [](int64_t, Direction, int32_t, int32_t) { return true; });
    std::vector<PlayState> states;
    states.reserve(walk.order.size());
    for (int64_t index : walk.order) states.push_back(StateAt(index));
    return states;
}

Outlook Solver::From(PlayState state) const {
    std::array<FoundWin, 3> wins;  // wins[s - 1]: the first win met that earns exactly s stars
    // Breadth first, so the first win met for each rating is a shortest one; nothing beats the
    // first 3-star win for any rating once it is met.
    const Walk walk = Search(state, [&](int64_t from, Direction d, int32_t stars, int32_t steps) {
        FoundWin& win = wins[stars - 1];
        if (!win.found) win = {true, from, d, steps};
        return !wins[2].found;
    });
    const std::vector<int64_t>& parent = walk.parent;
    const std::vector<Direction>& via = walk.via;

    Outlook outlook;
    for (int32_t rating = 1; rating <= 3; ++rating) {
        // The shortest win among those that earn the rating or more; ties go to more stars.
        const FoundWin* best = nullptr;
        int32_t bestStars = 0;
        for (int32_t stars = rating; stars <= 3; ++stars) {
            const FoundWin& win = wins[stars - 1];
            if (win.found && (best == nullptr || win.steps <= best->steps)) {
                best = &win;
                bestStars = stars;
            }
        }
        if (best == nullptr) continue;
        StarRoad& road = outlook.roads[rating - 1];
        road.possible = true;
        road.steps = best->steps;
        road.stars = bestStars;
        road.moves.assign(static_cast<size_t>(best->steps), best->direction);
        int64_t at = best->from;
        for (int32_t i = best->steps - 2; i >= 0; --i, at = parent[at]) road.moves[i] = via[at];
    }
    return outlook;
}

}  // namespace slipway
