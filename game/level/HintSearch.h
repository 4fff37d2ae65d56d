// HintSearch.h: the search behind a hint, which can run a slice at a time so that no frame
// waits for a large board.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/level/Solver.h"

namespace slipway {

/// Breadth first from one position, as Solver::From searches, but keeping one byte a position
/// (the first move of the road that met it) and stopping at the first 3-star win. It finds
/// what From(state) finds for BestStars() and BestMove(), with the steps of that road.
class HintSearch {
public:
    /// Throws engine::ArgumentError for a cell off the board. `solver` must outlive the search.
    HintSearch(const Solver& solver, PlayState from);

    /// Goes on for at most `positions` positions more (each tries its four moves); true once
    /// the hint is known.
    bool Run(int64_t positions);
    bool Done() const { return done_; }
    /// The hint; stars 0 and no move at a dead end. Meaningful once Done.
    const Hint& Result() const { return result_; }

private:
    void Finish();

    const Solver& solver_;
    // first_[i]: 0 while position i is unmet, else 1 + the first move of the road that met it;
    // kRoot for the position searched from.
    std::vector<uint8_t> first_;
    std::vector<int32_t> layer_, next_;  // the positions of this many steps, and of one more
    size_t at_ = 0;                      // how far into layer_
    int32_t steps_ = 1;                  // of a move made from layer_
    std::array<Hint, 3> wins_;           // [s - 1]: the first win met that earns s stars
    bool done_ = false;
    Hint result_;
};

}  // namespace slipway
