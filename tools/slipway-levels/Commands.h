// Commands.h: the commands of slipway-levels; each returns the process exit code.
#pragma once

#include <ostream>

#include "tools/slipway-levels/LevelsCommandLine.h"

namespace slipway {

/// One row per level of tier 0; 1 when any level cannot ship.
int RunCheck(const CheckOptions& options, std::ostream& out);
/// The fewest steps per rating and a move list for each.
int RunSolve(const SolveOptions& options, std::ostream& out);
/// The level code of a level of the pack or of a level file; 1 when the level cannot ship.
int RunCode(const CodeOptions& options, std::ostream& out);
/// The code of the day's level, for that day and the `days` - 1 after it, one to a line.
int RunDaily(const DailyOptions& options, std::ostream& out);
/// Proposes levels that ship; 1 when fewer than asked for were found.
int RunGenerate(const GenerateOptions& options, std::ostream& out);

}  // namespace slipway
