// SolveCommand.cpp: `slipway-levels solve FILE --spawn X,Y` (or `--code CODE`): the best roads
// through one level.
#include <optional>
#include <string>

#include "game/level/AsciiBoard.h"
#include "game/level/LevelCode.h"
#include "game/level/MoveList.h"
#include "game/level/Solver.h"
#include "tools/slipway-levels/Commands.h"
#include "tools/slipway-levels/LevelFiles.h"

namespace slipway {

int RunSolve(const SolveOptions& options, std::ostream& out) {
    // A code holds the board and the spawn; a damaged one stops here, as a bad file would.
    const std::optional<CodedLevel> coded =
        options.code ? std::optional(DecodeLevelCode(*options.code)) : std::nullopt;
    const Board board =
        coded ? coded->board : ReadLevelText(ReadTextFile(options.file), options.file).board;
    const auto [x, y] = coded ? coded->spawn : options.spawn;
    const Solver solver(board, {x, y});
    const Cell spawn{y, x};
    out << DrawAsciiBoard(board, &spawn);
    if (coded) out << "the code's 3-star target: " << coded->maxSteps << " steps\n";
    out << "coins " << solver.CoinCount() << ", spawn " << x << "," << y << "\n";
    for (int32_t stars = 3; stars >= 1; --stars) {
        const StarRoad& road = solver.FromStart().AtLeast(stars);
        out << stars << (stars == 1 ? " star:  " : " stars: ");
        if (!road.possible) {
            out << "impossible\n";
            continue;
        }
        out << road.steps << " steps: " << FormatMoves(road.moves) << "\n";
    }
    return solver.FromStart().CanWin() ? 0 : 1;
}

}  // namespace slipway
