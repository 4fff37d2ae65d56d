// LevelAnalysis.cpp: the check, then the positions that can still win and the coins ever taken.
#include "game/level/LevelAnalysis.h"

#include <array>
#include <optional>
#include <vector>

#include "game/level/PositionGraph.h"
#include "game/level/Solver.h"

namespace slipway {
namespace {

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
