// LevelAnalysis.cpp: the check, then the positions that can still win and the coins ever taken.
#include "game/level/LevelAnalysis.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "game/level/Solver.h"

namespace slipway {
namespace {

// The cells each move of `moves` passes and where it stops, by the slide rule the play loop
// uses.
std::vector<RoadMove> TraceRoad(const Solver& solver, const std::vector<Direction>& moves) {
    const Board& built = solver.Built();
    std::vector<RoadMove> road;
    Cell at = solver.Start().cell;
    bool open = solver.CoinCount() == 0;
    for (Direction d : moves) {
        const SlideResult slide = Slide(built, at, d, open);
        RoadMove move{d, {}, {slide.target.col, slide.target.row}};
        for (const Cell& cell : slide.path) {
            move.passed.push_back({cell.col, cell.row});
            open = open || built[cell.row][cell.col] > kCoinBase;
        }
        if (slide.won && !slide.path.empty()) move.rest = move.passed.back();
        at = slide.target;
        road.push_back(std::move(move));
    }
    return road;
}

// Every resting position and the moves between them; a position wins when one of its moves does,
// or when a move leads to one that wins. What never wins is a dead end. The walk is breadth first,
// so the first win met for each rating is a shortest: the fewest steps come out of it too.
// Positions are numbered densely (cell, then coins taken) and the moves kept in flat arrays: this
// runs after every edit.
std::array<std::optional<int32_t>, 3> FindTraps(const Solver& solver, LevelAnalysis& analysis) {
    std::array<std::optional<int32_t>, 3> fewest;
    const Board& built = solver.Built();
    const int32_t columns = static_cast<int32_t>(built[0].size());
    const int32_t coins = solver.CoinCount();
    const auto dense = [&](const PlayState& s) {
        return ((static_cast<size_t>(s.cell.row) * columns + s.cell.col) << coins) | s.coinsTaken;
    };
    // Breadth first from the start, numbering positions as they are met and keeping each move
    // that stops somewhere else as (from, to).
    std::vector<int32_t> numberOf((built.size() * columns) << coins, -1);
    std::vector<PlayState> states{solver.Start()};
    std::vector<int32_t> depth{0};
    // How each position was first reached, and the first 3-star win: the road back from it is
    // a shortest one.
    std::vector<int32_t> cameFrom{-1};
    std::vector<Direction> cameBy{Direction::Down};
    std::optional<std::pair<int32_t, Direction>> bestWin;
    numberOf[dense(states[0])] = 0;
    std::vector<int32_t> from, to;
    std::vector<char> wins;
    std::vector<int32_t> winning;
    uint32_t coinsEverTaken = 0;
    for (size_t i = 0; i < states.size(); ++i) {
        const PlayState state = states[i];
        coinsEverTaken |= state.coinsTaken;
        wins.push_back(0);
        for (Direction d : kDirections) {
            const MoveResult move = solver.Apply(state, d);
            if (move.outcome == SlideOutcome::Win) {
                if (!wins[i]) winning.push_back(static_cast<int32_t>(i));
                wins[i] = 1;
                for (int32_t rating = 1; rating <= move.stars; ++rating)
                    if (!fewest[rating - 1]) fewest[rating - 1] = depth[i] + 1;
                if (move.stars == 3 && !bestWin) bestWin = {static_cast<int32_t>(i), d};
            } else if (move.outcome == SlideOutcome::Stop) {
                int32_t& next = numberOf[dense(move.next)];
                if (next < 0) {
                    next = static_cast<int32_t>(states.size());
                    states.push_back(move.next);
                    depth.push_back(depth[i] + 1);
                    cameFrom.push_back(static_cast<int32_t>(i));
                    cameBy.push_back(d);
                }
                if (next == static_cast<int32_t>(i)) continue;  // against a wall: nothing changes
                from.push_back(static_cast<int32_t>(i));
                to.push_back(next);
            }
        }
    }
    const size_t n = states.size();
    std::vector<int32_t> firstInto(n + 1, 0), into(from.size());
    for (int32_t t : to) ++firstInto[t + 1];
    for (size_t i = 0; i < n; ++i) firstInto[i + 1] += firstInto[i];
    std::vector<int32_t> fill(firstInto.begin(), firstInto.end() - 1);
    for (size_t e = 0; e < from.size(); ++e) into[fill[to[e]]++] = from[e];
    while (!winning.empty()) {
        const int32_t at = winning.back();
        winning.pop_back();
        for (int32_t e = firstInto[at]; e < firstInto[at + 1]; ++e)
            if (!wins[into[e]]) {
                wins[into[e]] = 1;
                winning.push_back(into[e]);
            }
    }
    // Breadth-first order: the dead end nearest the start is named.
    for (size_t i = 0; i < states.size(); ++i)
        if (!wins[i]) {
            analysis.deadEnd = engine::GridPoint{states[i].cell.col, states[i].cell.row};
            break;
        }

    if (bestWin) {
        std::vector<Direction> moves{bestWin->second};
        for (int32_t at = bestWin->first; cameFrom[at] >= 0; at = cameFrom[at])
            moves.push_back(cameBy[at]);
        std::reverse(moves.begin(), moves.end());
        analysis.road = TraceRoad(solver, moves);
    }

    for (int32_t r = 0; r < static_cast<int32_t>(built.size()); ++r)
        for (int32_t c = 0; c < static_cast<int32_t>(built[r].size()); ++c) {
            const int32_t code = built[r][c];
            if (code > kCoinBase && !(coinsEverTaken & (1u << (code - kCoinBase - 1))))
                analysis.unreachableCoins.push_back({c, r});
        }
    return fewest;
}

}  // namespace

LevelAnalysis AnalyseLevel(const Board& fileBoard, engine::GridPoint spawn) {
    LevelAnalysis analysis;
    analysis.report = CheckLevel(fileBoard, spawn,
                                 [&](const Solver& solver) { return FindTraps(solver, analysis); });
    if (!analysis.CanWin())
        analysis.deadEnd.reset();  // the whole board is one: "cannot be won" says it
    return analysis;
}

}  // namespace slipway
