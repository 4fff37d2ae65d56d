// SlideTable.cpp: precomputing the moves of a board.
#include "game/level/SlideTable.h"

#include <string>

#include "engine/core/Errors.h"

namespace slipway {

// Works out the moves of a board in advance, so that a lookup replaces walking the cells.
// FollowSlide takes the path and target from Slide, then visits the path in order to gather coins
// and find a loss. The table stores its result for both exit states, as the outcome can depend on
// whether the exit is open when the move starts.
SlideStep FollowSlide(const Board& built, Cell from, Direction d, bool exitOpen) {
    const SlideResult slide = Slide(built, from, d, exitOpen);
    SlideStep step{slide.target, 0, slide.won ? SlideOutcome::Win : SlideOutcome::Stop};
    if (slide.won) {
        // Standing on the exit, the ball leaves from its own cell.
        step.end = slide.path.empty() ? from : slide.path.back();
        return step;
    }
    bool open = exitOpen;
    for (Cell cell : slide.path) {
        const int32_t code = built[cell.row][cell.col];
        switch (VisitOf(code, open)) {
            case CellVisit::Coin:
                // Coin 32 takes bit 31, the mask's last; a shift by 32 would be undefined.
                if (code - kCoinBase > 32)
                    throw engine::OverflowError("coin " + std::to_string(code - kCoinBase) +
                                                " has no bit");
                step.coinsPassed |= 1u << (code - kCoinBase - 1);
                // Slide judged the win by the exit's state at the start, so an exit met after this
                // coin is passed over, not left by.
                open = true;
                break;
            case CellVisit::Lose:
                step.outcome = SlideOutcome::Lose;
                step.end = cell;
                return step;
            case CellVisit::Pass: break;
        }
    }
    return step;
}

SlideTable::SlideTable(const Board& built) {
    if (built.empty() || built[0].empty()) throw engine::ArgumentError("the board has no cells");
    rows_ = static_cast<int32_t>(built.size());
    columns_ = static_cast<int32_t>(built[0].size());
    for (const BoardRow& row : built) {
        if (static_cast<int32_t>(row.size()) != columns_) {
            throw engine::ArgumentError("the board's rows differ in length");
        }
    }
    // 4 directions x 2 exit states: cell 3, Right, open is slot (3 * 4 + 2) * 2 + 1 = 29.
    steps_.resize(static_cast<size_t>(rows_) * columns_ * 8);
    for (int32_t index = 0; index < rows_ * columns_; ++index) {
        for (Direction d : kDirections) {
            for (bool open : {false, true}) {
                steps_[SlotOf(index, d, open)] = FollowSlide(built, CellAt(index), d, open);
            }
        }
    }
}

}  // namespace slipway
