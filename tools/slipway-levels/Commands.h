// Commands.h: the three commands of slipway-levels; each returns the process exit code.
#pragma once

#include <filesystem>
#include <ostream>

#include "tools/slipway-levels/Args.h"

namespace slipway {

/// `check [--assets DIR]`: one row per level of tier 0; 1 when any level cannot ship.
int RunCheck(const Args& args, std::ostream& out);
/// `solve FILE --spawn X,Y`: the fewest steps per rating and a move list for each.
int RunSolve(const Args& args, std::ostream& out);
/// `generate --size WxH --coins K --deadly D --min-steps M --seed S [--count N] [--out DIR]`.
int RunGenerate(const Args& args, std::ostream& out);

/// The assets folder: --assets, else "assets" here, else "assets" beside the program.
std::filesystem::path AssetsFolder(const Args& args);

}  // namespace slipway
