// HintSearch.cpp: the hint's breadth-first search, resumable between frames.
#include "game/level/HintSearch.h"

#include <bit>

#include "engine/core/Errors.h"

namespace slipway {

namespace {
// A first move is stored as 1 to 4, which keeps both marks distinct from it.
constexpr uint8_t kUnmet = 0, kRoot = 0xff;
}  // namespace

HintSearch::HintSearch(const Solver& solver, PlayState from) : solver_(solver) {
    const SlideTable& table = solver_.table_;
    if (from.cell.row < 0 || from.cell.row >= table.Rows() || from.cell.col < 0 ||
        from.cell.col >= table.Columns()) {
        throw engine::ArgumentError("the position is off the board");
    }
    // One byte for each pair of cell and set of taken coins: 49 cells with 3 coins take 49 << 3 =
    // 392.
    first_.assign(static_cast<size_t>(table.Rows()) * table.Columns() << solver_.coins_, kUnmet);
    const auto root = static_cast<int32_t>(solver_.IndexOf(from));
    first_[root] = kRoot;
    layer_.push_back(root);
}

// If the budget ends exactly on the last position, this still returns false; the next call finds
// both layers used up and finishes.
bool HintSearch::Run(int64_t positions) {
    const SlideTable& table = solver_.table_;
    const int32_t coins = solver_.coins_;
    const uint32_t all = solver_.AllCoins();
    for (; !done_ && positions > 0; --positions) {
        if (at_ == layer_.size()) {
            if (next_.empty()) {
                Finish();
                break;
            }
            layer_.swap(next_);
            next_.clear();
            at_ = 0;
            ++steps_;
        }
        const int32_t current = layer_[at_++];
        const int32_t cell = current >> coins;
        const uint32_t taken = static_cast<uint32_t>(current) & all;
        const bool open = coins == 0 || taken != 0;
        for (Direction d : kDirections) {
            const SlideStep& step = table.At(cell, d, open);
            // A move from the root starts a road; later positions inherit its first move, so no
            // parent links are needed.
            const uint8_t road = first_[current] == kRoot
                                     ? static_cast<uint8_t>(1 + static_cast<int>(d))
                                     : first_[current];
            if (step.outcome == SlideOutcome::Win) {
                const int32_t stars = Solver::StarsFor(coins - std::popcount(taken));
                Hint& win = wins_[stars - 1];
                // Layers go by step count, so the first win for a rating has the fewest steps and
                // later ones are ignored.
                if (win.stars != 0) continue;
                win = {stars, static_cast<Direction>(road - 1), steps_};
                if (stars == 3) {  // nothing beats the first 3-star win
                    // Finish empties first_, which the next direction would read, so the loop must
                    // be left at once.
                    Finish();
                    break;
                }
            } else if (step.outcome == SlideOutcome::Stop) {
                // Cell above, coin bits below: with 3 coins, cell 5 and coins 001 and 100 give 40
                // | 5 = 45.
                const int32_t next = (table.IndexOf(step.end) << coins) |
                                     static_cast<int32_t>(taken | step.coinsPassed);
                // Marking on queueing keeps a position from entering next_ twice.
                if (first_[next] != kUnmet) continue;
                first_[next] = road;
                next_.push_back(next);
            }
        }
    }
    return done_;
}

void HintSearch::Finish() {
    done_ = true;
    // The highest rating wins even when a lower one takes fewer steps.
    for (int32_t stars = 3; stars >= 1; --stars)
        if (wins_[stars - 1].stars != 0) {
            result_ = wins_[stars - 1];
            break;
        }
    // The search is over: its positions are not needed any more.
    first_ = {};
    layer_ = {};
    next_ = {};
}

Hint Solver::HintFrom(PlayState state) const {
    HintSearch search(*this, state);
    search.Run(INT64_MAX);
    return search.Result();
}

}  // namespace slipway
