// Solver.h: the fewest moves that win a level for each rating, and what a position still allows.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/level/Board.h"
#include "game/level/BoardState.h"
#include "game/level/Slide.h"
#include "game/level/SlideTable.h"

namespace slipway {

/// A position of play: the ball at rest on a cell, with the coins taken so far.
struct PlayState {
    Cell cell;
    uint32_t coinsTaken = 0;  ///< bit k - 1 set when coin 100 + k has been taken
    friend bool operator==(PlayState, PlayState) = default;
};

/// The shortest win that earns at least a given number of stars.
struct StarRoad {
    bool possible = false;
    int32_t steps = 0;             ///< moves in `moves`, the winning one included
    int32_t stars = 0;             ///< what `moves` earns (at least the road's rating)
    std::vector<Direction> moves;  ///< one optimal move list
};

/// What can still come of a position.
struct Outlook {
    std::array<StarRoad, 3> roads;  ///< roads[s - 1]: at least s stars

    /// The road to at least `stars` stars (1..3); throws engine::ArgumentError otherwise.
    const StarRoad& AtLeast(int32_t stars) const;
    /// False at a dead end: no move list wins any more.
    bool CanWin() const { return roads[0].possible; }
    /// The most stars still within reach, 0 at a dead end.
    int32_t BestStars() const;
    /// The first move of the shortest road to the most stars still within reach.
    std::optional<Direction> BestMove() const;
};

/// What a player who asks is told: the next move from a position.
struct Hint {
    int32_t stars = 0;              ///< the most stars still within reach, 0 at a dead end
    std::optional<Direction> move;  ///< the first move of a shortest road to them
    int32_t steps = 0;              ///< that road's moves, the winning one included
};

/// What one move does to a position.
struct MoveResult {
    SlideOutcome outcome = SlideOutcome::Stop;
    PlayState next;     ///< the new position after a Stop
    Cell lostAt;        ///< the deadly cell or closed exit that ended a Lose
    int32_t stars = 0;  ///< the rating of a Win
};

/// Breadth-first search over (resting cell, coins taken) with the play loop's rules: slides stop
/// at walls and the board's edge, coins on the way are taken and the first one opens the exit
/// (a board without coins starts open), a deadly cell or the closed exit loses the ball, leaving
/// through the open exit wins with 3 - min(coins left, 2) stars counted as the winning move is
/// made. A move against an adjacent wall is a step that changes nothing.
class Solver {
public:
    /// The game has 12 coin slots; the search is exact up to that many coins.
    static constexpr int32_t kMaxCoins = 12;
    /// The largest board the solver takes (256 x 256): every move of every cell is worked out
    /// first. The game itself plays boards of any size.
    static constexpr int64_t kMaxCells = int64_t{1} << 16;
    /// The most positions (cells x 2^coins) one search may cover: each costs about 21 bytes,
    /// so a search stays within some 350 MB.
    static constexpr int64_t kMaxPositions = int64_t{1} << 24;

    /// Why a board of this many cells and coins is too big to solve, naming the limit it
    /// passes; nullopt when it is not.
    static std::optional<std::string> SizeProblem(int64_t cells, int32_t coins);

    /// Takes a board in file codes and the spawn point (x = column, y = row). Throws
    /// engine::ArgumentError when the board is not rectangular, the spawn is off the board,
    /// there are more than kMaxCoins coins or the board is too big (SizeProblem).
    Solver(const Board& fileBoard, engine::GridPoint spawn);

    /// The rating of a win with this many coins left on the board.
    static int32_t StarsFor(int32_t coinsLeft) { return StarsForCoinsLeft(coinsLeft); }

    /// The board in built codes (exits by side, coins 101...).
    const Board& Built() const& { return built_; }
    const Board& Built() const&& = delete;  // deleted on purpose: it would outlive the solver
    int32_t CoinCount() const { return coins_; }
    /// The position the ball starts in: the spawn cell, no coin taken.
    PlayState Start() const { return start_; }
    /// The best roads from the start.
    /// Worked out on the first call (a search of its own), then kept.
    const Outlook& FromStart() const& {
        if (!fromStart_) fromStart_ = From(start_);
        return *fromStart_;
    }
    const Outlook& FromStart() const&& = delete;  // deleted on purpose: it would outlive the solver
    /// The best roads from any position; throws engine::ArgumentError for a cell off the board.
    Outlook From(PlayState state) const;
    /// The hint from any position: the first move of From(state).BestMove() with its stars and
    /// steps, by a HintSearch run to its end. Throws engine::ArgumentError for a cell off the
    /// board.
    Hint HintFrom(PlayState state) const;
    /// One move from a position.
    MoveResult Apply(PlayState state, Direction d) const;
    /// Every position the ball can rest in, from the start, in breadth-first order.
    std::vector<PlayState> ReachableStates() const;

private:
    friend class HintSearch;  // walks the positions as Search does, a slice at a time
    bool ExitOpen(uint32_t coinsTaken) const { return coins_ == 0 || coinsTaken != 0; }
    /// A state's index: (cell index << coins) | coins taken; 64 bits, so no board within the
    /// limits can overflow it.
    int64_t IndexOf(PlayState s) const {
        return (int64_t{table_.IndexOf(s.cell)} << coins_) | int64_t{s.coinsTaken & AllCoins()};
    }
    PlayState StateAt(int64_t index) const {
        return {table_.CellAt(static_cast<int32_t>(index >> coins_)),
                static_cast<uint32_t>(index) & AllCoins()};
    }
    uint32_t AllCoins() const { return (1u << coins_) - 1; }

    /// A breadth-first walk: states in the order met, with the move and parent that reached each.
    struct Walk {
        std::vector<int64_t> order, parent;
        std::vector<int32_t> steps;
        std::vector<Direction> via;
    };
    /// Told of each winning move met (from state, direction, stars, steps); false stops the walk.
    using WinSeen = std::function<bool(int64_t, Direction, int32_t, int32_t)>;
    Walk Search(PlayState root, const WinSeen& onWin) const;

    int32_t coins_ = 0;  // before built_: coding the board counts the coins into it
    Board built_;
    SlideTable table_;
    PlayState start_;
    mutable std::optional<Outlook> fromStart_;
};

}  // namespace slipway
