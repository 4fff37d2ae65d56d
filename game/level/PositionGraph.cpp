// PositionGraph.cpp: numbering the resting positions breadth first and keeping their moves.
#include "game/level/PositionGraph.h"

#include <bit>

namespace slipway {

// Numbers the positions reachable from the solver's start by trying its moves breadth first, and
// stores four outcomes for each. The growing `positions_` doubles as the search queue, so a
// position's number is also its turn in the search, and its outcomes begin at four times that
// number. The lookups rely on that layout; StillWins turns the stored moves round and spreads from
// the winning positions back to those that can reach them.
PositionGraph::PositionGraph(const Solver& solver) {
    const Board& built = solver.Built();
    const size_t columns = built[0].size();
    const int32_t coins = solver.CoinCount();
    columns_ = static_cast<int32_t>(columns);
    cellCount_ = static_cast<int32_t>(built.size() * columns);
    // Positions are numbered as they are met; `numberOf` finds a position's number by its cell
    // and coins taken.
    const auto dense = [&](const PlayState& s) {
        // With 5 columns and 2 coins, row 1, column 2 and coin mask 1 give (7 << 2) | 1 = 29.
        return ((static_cast<size_t>(s.cell.row) * columns + s.cell.col) << coins) | s.coinsTaken;
    };
    std::vector<int32_t> numberOf((built.size() * columns) << coins, -1);
    positions_.push_back(solver.Start());
    depth_.push_back(0);
    numberOf[dense(positions_[0])] = 0;
    for (size_t i = 0; i < positions_.size(); ++i) {
        // A copy, since the push_back below may move the vector's storage.
        const PlayState state = positions_[i];
        for (Direction d : kDirections) {
            const MoveResult move = solver.Apply(state, d);
            int32_t next = kLost;
            int8_t stars = 0;
            if (move.outcome == SlideOutcome::Win) {
                next = kWon;
                stars = static_cast<int8_t>(move.stars);
            } else if (move.outcome == SlideOutcome::Stop) {
                int32_t& number = numberOf[dense(move.next)];
                if (number < 0) {
                    number = static_cast<int32_t>(positions_.size());
                    positions_.push_back(move.next);
                    depth_.push_back(depth_[i] + 1);
                }
                // Only a move that goes nowhere comes back to the same cell and coins.
                next = number == static_cast<int32_t>(i) ? kAgainstWall : number;
            }
            next_.push_back(next);
            winStars_.push_back(stars);
        }
    }
}

int32_t PositionGraph::CoinsTaken(int32_t i, Direction d) const {
    const int32_t next = Next(i, d);
    if (next < 0) return 0;
    return std::popcount(positions_[next].coinsTaken) - std::popcount(positions_[i].coinsTaken);
}

std::vector<char> PositionGraph::StillWins(int32_t stars) const {
    const int32_t n = Size();
    // The moves turned round: for each position, the positions one move before it.
    std::vector<int32_t> firstInto(static_cast<size_t>(n) + 1, 0);
    // Counts go one slot up so that the running sum turns them into start offsets: 2, 0 and 1
    // moves in give 0, 2, 2, 3.
    for (int32_t next : next_)
        if (next >= 0) ++firstInto[next + 1];
    for (int32_t i = 0; i < n; ++i) firstInto[i + 1] += firstInto[i];
    std::vector<int32_t> into(static_cast<size_t>(firstInto[n]));
    std::vector<int32_t> fill(firstInto.begin(), firstInto.end() - 1);
    std::vector<char> wins(static_cast<size_t>(n), 0);
    std::vector<int32_t> winning;
    for (int32_t i = 0; i < n; ++i) {
        for (Direction d : kDirections) {
            const int32_t next = Next(i, d);
            if (next >= 0) into[fill[next]++] = i;
            if (next == kWon && WinStars(i, d) >= stars && !wins[i]) {
                wins[i] = 1;
                winning.push_back(i);
            }
        }
    }
    // A position is marked before it is pushed, so it enters the stack at most once and cycles of
    // moves cannot keep this running.
    while (!winning.empty()) {
        const int32_t at = winning.back();
        winning.pop_back();
        for (int32_t e = firstInto[at]; e < firstInto[at + 1]; ++e) {
            if (!wins[into[e]]) {
                wins[into[e]] = 1;
                winning.push_back(into[e]);
            }
        }
    }
    return wins;
}

}  // namespace slipway
