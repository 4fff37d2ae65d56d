// PositionGraph.h: every position the ball can come to rest in from the start, and where each of
// the four moves takes it: the map that the level analysis and the model player walk on.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/level/Slide.h"
#include "game/level/Solver.h"

namespace slipway {

class PositionGraph {
public:
    /// What a move leads to when it does not stop on another position.
    static constexpr int32_t kAgainstWall = -1;  ///< the ball does not move: a step and no more
    static constexpr int32_t kLost = -2;         ///< a deadly cell or the closed exit
    static constexpr int32_t kWon = -3;          ///< out through the open exit (see WinStars)

    /// Walks the solver's level breadth first from its start. Position 0 is the start.
    explicit PositionGraph(const Solver& solver);

    int32_t Size() const { return static_cast<int32_t>(positions_.size()); }
    const PlayState& Position(int32_t i) const { return positions_[i]; }
    /// Cells of the board, and the row-major index of position i's cell.
    int32_t CellCount() const { return cellCount_; }
    int32_t CellIndex(int32_t i) const {
        return positions_[i].cell.row * columns_ + positions_[i].cell.col;
    }
    /// Fewest moves from the start to position i.
    int32_t Depth(int32_t i) const { return depth_[i]; }
    /// The position move d from position i stops on, or kAgainstWall, kLost or kWon.
    int32_t Next(int32_t i, Direction d) const { return next_[Slot(i, d)]; }
    /// The stars of a winning move, 0 for any other.
    int32_t WinStars(int32_t i, Direction d) const { return winStars_[Slot(i, d)]; }
    /// Coins the move takes on its way to the next position (0 for a move that does not stop).
    int32_t CoinsTaken(int32_t i, Direction d) const;

    /// For each position, whether some move list from it still wins with at least `stars` stars.
    std::vector<char> StillWins(int32_t stars) const;

private:
    static size_t Slot(int32_t i, Direction d) {
        return static_cast<size_t>(i) * 4 + static_cast<size_t>(d);
    }

    int32_t columns_ = 0, cellCount_ = 0;
    std::vector<PlayState> positions_;
    std::vector<int32_t> depth_;
    std::vector<int32_t> next_;     // 4 a position, in the order of kDirections
    std::vector<int8_t> winStars_;  // 4 a position
};

}  // namespace slipway
