// SolveCommand.cpp: `slipway-levels solve FILE --spawn X,Y`: the best roads through one level.
#include <string>

#include "game/level/AsciiBoard.h"
#include "game/level/MoveList.h"
#include "game/level/Solver.h"
#include "tools/slipway-levels/Commands.h"
#include "tools/slipway-levels/LevelFiles.h"

namespace slipway {

int RunSolve(const SolveOptions& options, std::ostream& out) {
    const std::string& path = options.file;
    const auto [x, y] = options.spawn;
    const LevelFile file = ReadLevelText(ReadTextFile(path), path);
    const Solver solver(file.board, {x, y});
    const Cell spawn{y, x};
    out << DrawAsciiBoard(file.board, &spawn);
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
