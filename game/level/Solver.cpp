// Solver.cpp: breadth-first search over resting cells and coins taken.
#include "game/level/Solver.h"

#include <bit>
#include <string>

#include "engine/core/Errors.h"

namespace slipway {

namespace {

Board CodedCopy(const Board& fileBoard, int32_t& coins) {
    Board built = fileBoard;
    coins = CodeBoard(built);
    if (coins > Solver::kMaxCoins) {
        throw engine::ArgumentError(std::to_string(coins) + " coins, more than the " +
                                    std::to_string(Solver::kMaxCoins) + " coin slots");
    }
    return built;
}

// The first win found for a rating, as the search met it.
struct FoundWin {
    bool found = false;
    int32_t from = 0;  // state index the winning move is made from
    Direction direction = Direction::Down;
    int32_t steps = 0;
};

}  // namespace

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
    start_.cell = {spawn.y, spawn.x};
    // The ball takes a coin under the spawn, or dies there, as soon as it arrives.
    const int32_t code = built_[spawn.y][spawn.x];
    switch (VisitOf(code, ExitOpen(0))) {
        case CellVisit::Coin: start_.coinsTaken = 1u << (code - kCoinBase - 1); break;
        case CellVisit::Lose: lostAtSpawn_ = true; break;
        case CellVisit::Pass: break;
    }
    if (!lostAtSpawn_) fromStart_ = From(start_);
}

MoveResult Solver::Apply(PlayState state, Direction d) const {
    const SlideStep& step = table_.At(table_.IndexOf(state.cell), d, ExitOpen(state.coinsTaken));
    MoveResult result{step.outcome, state, 0};
    if (step.outcome == SlideOutcome::Win) {
        result.stars = StarsFor(coins_ - std::popcount(state.coinsTaken));
    } else if (step.outcome == SlideOutcome::Stop) {
        result.next = {step.end, state.coinsTaken | step.coinsPassed};
    }
    return result;
}

Outlook Solver::From(PlayState state) const {
    if (state.cell.row < 0 || state.cell.row >= table_.Rows() || state.cell.col < 0 ||
        state.cell.col >= table_.Columns()) {
        throw engine::ArgumentError("the position is off the board");
    }
    // A state index is (cell index << coins) | coins taken.
    const uint32_t allCoins = (1u << coins_) - 1;
    const size_t stateCount = static_cast<size_t>(table_.Rows()) * table_.Columns() << coins_;
    std::vector<int32_t> parent(stateCount, -1);
    std::vector<int32_t> steps(stateCount, -1);
    std::vector<Direction> via(stateCount, Direction::Down);
    std::vector<int32_t> queue;
    queue.reserve(1024);

    auto indexOf = [&](PlayState s) {
        return (table_.IndexOf(s.cell) << coins_) | static_cast<int32_t>(s.coinsTaken & allCoins);
    };
    auto stateAt = [&](int32_t index) {
        return PlayState{table_.CellAt(index >> coins_), static_cast<uint32_t>(index) & allCoins};
    };

    std::array<FoundWin, 3> wins;  // wins[s - 1]: the first win met that earns exactly s stars
    const int32_t root = indexOf(state);
    steps[root] = 0;
    queue.push_back(root);
    // Breadth first, so the first win met for each rating is a shortest one; nothing beats the
    // first 3-star win for any rating once it is met.
    for (size_t head = 0; head < queue.size() && !wins[2].found; ++head) {
        const int32_t current = queue[head];
        for (Direction d : kDirections) {
            const MoveResult move = Apply(stateAt(current), d);
            if (move.outcome == SlideOutcome::Win) {
                FoundWin& win = wins[move.stars - 1];
                if (!win.found) win = {true, current, d, steps[current] + 1};
            } else if (move.outcome == SlideOutcome::Stop) {
                const int32_t next = indexOf(move.next);
                if (steps[next] < 0) {
                    steps[next] = steps[current] + 1;
                    parent[next] = current;
                    via[next] = d;
                    queue.push_back(next);
                }
            }
        }
    }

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
        int32_t at = best->from;
        for (int32_t i = best->steps - 2; i >= 0; --i, at = parent[at]) road.moves[i] = via[at];
    }
    return outlook;
}

}  // namespace slipway
