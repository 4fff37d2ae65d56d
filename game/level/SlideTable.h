// SlideTable.h: every move of a built board worked out once: where it ends and what it meets.
#pragma once

#include <cstdint>
#include <vector>

#include "game/level/Board.h"
#include "game/level/Slide.h"

namespace slipway {

/// How one move ends.
enum class SlideOutcome : uint8_t { Stop, Win, Lose };

/// One move from one cell, with the exit open or closed as the move starts.
struct SlideStep {
    /// Where the ball rests; after a loss the cell that killed it; after a win the exit cell it
    /// left by.
    Cell end;
    uint32_t coinsPassed = 0;  ///< bit k - 1 for coin 100 + k taken on the way (before a loss)
    SlideOutcome outcome = SlideOutcome::Stop;
};

/// Applies the visit rule along a slide's path: a coin opens the exit for the cells after it and
/// the first deadly cell or closed exit loses the ball. A won slide takes no coins and meets no
/// danger: the level ends, and the stars are given, as the move is made.
SlideStep FollowSlide(const Board& built, Cell from, Direction d, bool exitOpen);

/// FollowSlide for every cell, direction and exit state of a rectangular built board.
class SlideTable {
public:
    /// Throws engine::ArgumentError when the board is empty or its rows differ in length.
    explicit SlideTable(const Board& built);

    int32_t Rows() const { return rows_; }
    int32_t Columns() const { return columns_; }
    /// The cell's index in row-major order.
    int32_t IndexOf(Cell cell) const { return cell.row * columns_ + cell.col; }
    Cell CellAt(int32_t index) const { return {index / columns_, index % columns_}; }
    const SlideStep& At(int32_t cellIndex, Direction d, bool exitOpen) const {
        return steps_[SlotOf(cellIndex, d, exitOpen)];
    }

private:
    size_t SlotOf(int32_t cellIndex, Direction d, bool exitOpen) const {
        return (static_cast<size_t>(cellIndex) * 4 + static_cast<size_t>(d)) * 2 +
               (exitOpen ? 1 : 0);
    }

    int32_t rows_ = 0, columns_ = 0;
    std::vector<SlideStep> steps_;
};

}  // namespace slipway
