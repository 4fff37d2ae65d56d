// LevelDifficulty.cpp: the model players' walks and the shape of the position graph, combined.
#include "game/level/LevelDifficulty.h"

#include <cmath>

#include "game/level/PortableLog2.h"
#include "game/level/PositionGraph.h"
#include "game/level/SearchingPlayer.h"
#include "game/level/Solver.h"

namespace slipway {

LevelDifficulty RateDifficulty(const Board& fileBoard, engine::GridPoint spawn) {
    return RateDifficulty(Solver(fileBoard, spawn));
}

LevelDifficulty RateDifficulty(const Solver& solver) {
    const PositionGraph graph(solver);
    const SearchingPlayer player(graph);
    LevelDifficulty rating;
    rating.positions = graph.Size();
    const std::vector<char> threeStars = graph.StillWins(3);
    int32_t deadEnds = 0, moves = 0;
    for (int32_t i = 0; i < graph.Size(); ++i) {
        deadEnds += threeStars[i] ? 0 : 1;
        for (Direction d : kDirections) {
            const int32_t next = graph.Next(i, d);
            moves += next >= 0 || next == PositionGraph::kWon ? 1 : 0;
            if (next == PositionGraph::kWon && graph.WinStars(i, d) == 3 &&
                (rating.bestSteps == 0 || graph.Depth(i) + 1 < rating.bestSteps)) {
                rating.bestSteps = graph.Depth(i) + 1;
            }
        }
    }
    rating.deadEndShare = static_cast<double>(deadEnds) / graph.Size();
    rating.branching = static_cast<double>(moves) / graph.Size();
    double log2Slides = 0;
    int64_t restarts = 0, cut = 0;
    for (int32_t seed = 1; seed <= kModelPlayers; ++seed) {
        const PlayerRun run = player.Walk(static_cast<uint64_t>(seed));
        log2Slides += PortableLog2(run.slides);
        restarts += run.restarts;
        cut += run.won ? 0 : 1;
    }
    log2Slides /= kModelPlayers;
    rating.playerSlides = std::exp2(log2Slides);
    rating.playerRestarts = static_cast<double>(restarts) / kModelPlayers;
    rating.unsolvedShare = static_cast<double>(cut) / kModelPlayers;
    // Doublings of the thinking a person does: the slides of the search, each a choice among the
    // moves open (Hick's law: the time to choose grows with log2 of the choices + 1), with the
    // dead ends counted once more: a restart throws away what was built up. See docs/levels.md.
    const double effort = log2Slides + PortableLog2(PortableLog2(1 + rating.branching));
    rating.difficulty = std::round(10 * (effort + 2 * rating.deadEndShare)) / 10;
    return rating;
}

}  // namespace slipway
