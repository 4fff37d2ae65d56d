// SearchingPlayer.cpp: the model player's walk over the resting positions of a level.
#include "game/level/SearchingPlayer.h"

#include <algorithm>
#include <array>

#include "engine/core/Errors.h"
#include "game/level/SeededRandom.h"

namespace slipway {

namespace {

Direction Opposite(Direction d) {
    switch (d) {
        case Direction::Down: return Direction::Up;
        case Direction::Up: return Direction::Down;
        case Direction::Right: return Direction::Left;
        case Direction::Left: return Direction::Right;
    }
    return d;
}

}  // namespace

SearchingPlayer::SearchingPlayer(const PositionGraph& graph)
    : graph_(graph), threeStarsLeft_(graph.StillWins(3)) {
    if (!threeStarsLeft_[0]) throw engine::ArgumentError("3 stars cannot be reached");
}

int32_t SearchingPlayer::NoveltyWeight(uint16_t tries) {
    constexpr std::array<int32_t, 4> kWeights = {12, 4, 2, 1};
    return kWeights[tries < kWeights.size() ? tries : kWeights.size() - 1];
}

PlayerRun SearchingPlayer::Walk(uint64_t seed) const {
    SeededRandom random(seed);
    // What the player remembers: how often each move was tried from each cell, whatever the
    // coins: the board's shape does not change as coins are taken.
    std::vector<uint16_t> tries(static_cast<size_t>(graph_.CellCount()) * 4, 0);
    const auto triesOf = [&](int32_t position, Direction d) -> uint16_t& {
        return tries[static_cast<size_t>(graph_.CellIndex(position)) * 4 + static_cast<size_t>(d)];
    };
    const auto remember = [&](int32_t position, Direction d, uint16_t times) {
        uint16_t& tried = triesOf(position, d);
        tried = static_cast<uint16_t>(std::min<int32_t>(tried + times, UINT16_MAX));
    };
    // The cells stood on since the level was last started.
    std::vector<char> visited(static_cast<size_t>(graph_.CellCount()), 0);
    PlayerRun run;
    int32_t at = 0;
    visited[graph_.CellIndex(at)] = 1;
    while (run.slides < kMaxSlides) {
        std::array<int32_t, 4> weights{};
        int32_t total = 0;
        bool allTried = true;
        for (Direction d : kDirections) {
            const int32_t next = graph_.Next(at, d);
            if (next == PositionGraph::kWon && graph_.WinStars(at, d) == 3) {
                ++run.slides;
                run.won = true;
                return run;
            }
            if (next < 0) continue;  // against a wall, a loss, or a win short of 3 stars
            const uint16_t tried = triesOf(at, d);
            allTried = allTried && tried > 0;
            const int32_t weight = NoveltyWeight(tried) * (graph_.CoinsTaken(at, d) > 0 ? 2 : 1) *
                                   (visited[graph_.CellIndex(next)] ? 1 : kNewCellPull);
            weights[static_cast<size_t>(d)] = weight;
            total += weight;
        }
        if (total == 0 || (allTried && !threeStarsLeft_[at])) {
            ++run.restarts;
            at = 0;
            std::fill(visited.begin(), visited.end(), 0);
            visited[graph_.CellIndex(at)] = 1;
            continue;
        }
        int32_t pick = static_cast<int32_t>(random.Below(static_cast<uint32_t>(total)));
        size_t chosen = 0;
        while (pick >= weights[chosen]) pick -= weights[chosen++];
        const Direction move = kDirections[chosen];
        remember(at, move, 1);
        ++run.slides;
        const int32_t from = at;
        at = graph_.Next(at, move);
        visited[graph_.CellIndex(at)] = 1;
        // The slide back the way the ball came is known without trying it.
        if (graph_.Next(at, Opposite(move)) == from) remember(at, Opposite(move), kWayBack);
    }
    return run;
}

}  // namespace slipway
