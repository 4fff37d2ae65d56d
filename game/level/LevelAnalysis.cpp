// LevelAnalysis.cpp: the check, then the positions that can still win and the coins ever taken.
#include "game/level/LevelAnalysis.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "game/level/PositionGraph.h"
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

// The first 3-star win in breadth-first order ends a shortest road to it: walked back from
// there, each position is reached from the first position one move nearer the start that leads
// to it, as the walk first met it. Breadth-first numbers keep each depth together, so the walk
// back looks at each depth's positions once.
std::vector<Direction> ShortestThreeStarMoves(const PositionGraph& graph) {
    // The first position of each depth.
    std::vector<int32_t> firstAt{0};
    for (int32_t i = 1; i < graph.Size(); ++i)
        if (graph.Depth(i) != graph.Depth(i - 1)) firstAt.push_back(i);
    firstAt.push_back(graph.Size());
    for (int32_t i = 0; i < graph.Size(); ++i)
        for (Direction d : kDirections) {
            if (graph.WinStars(i, d) != 3) continue;
            std::vector<Direction> moves{d};
            for (int32_t at = i; graph.Depth(at) > 0;) {
                const int32_t depth = graph.Depth(at) - 1;
                bool found = false;
                for (int32_t p = firstAt[depth]; p < firstAt[depth + 1] && !found; ++p)
                    for (Direction by : kDirections)
                        if (graph.Next(p, by) == at) {
                            moves.push_back(by);
                            at = p;
                            found = true;
                            break;
                        }
                if (!found) return {};  // cannot happen on a breadth-first numbering
            }
            std::reverse(moves.begin(), moves.end());
            return moves;
        }
    return {};
}

// A position wins when one of its moves does, or when a move leads to one that wins; what never
// wins is a dead end. The positions are numbered breadth first, so the first win met for each
// rating is a shortest: the fewest steps come out of the same walk. This runs after every edit.
std::array<std::optional<int32_t>, 3> FindTraps(const Solver& solver, LevelAnalysis& analysis) {
    std::array<std::optional<int32_t>, 3> fewest;
    const PositionGraph graph(solver);
    uint32_t coinsEverTaken = 0;
    for (int32_t i = 0; i < graph.Size(); ++i) {
        coinsEverTaken |= graph.Position(i).coinsTaken;
        for (Direction d : kDirections) {
            for (int32_t rating = 1; rating <= graph.WinStars(i, d); ++rating)
                if (!fewest[rating - 1]) fewest[rating - 1] = graph.Depth(i) + 1;
        }
    }
    // Breadth-first order: the dead end nearest the start is named.
    const std::vector<char> wins = graph.StillWins(1);
    for (int32_t i = 0; i < graph.Size(); ++i)
        if (!wins[i]) {
            const Cell cell = graph.Position(i).cell;
            analysis.deadEnd = engine::GridPoint{cell.col, cell.row};
            break;
        }

    if (const std::vector<Direction> moves = ShortestThreeStarMoves(graph); !moves.empty())
        analysis.road = TraceRoad(solver, moves);

    const Board& built = solver.Built();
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
