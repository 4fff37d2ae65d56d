// LevelsCommandLine.h: the command line of slipway-levels: one command and its options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/level/LevelGenerator.h"

namespace slipway {

/// `check [--assets DIR] [--json]`
struct CheckOptions {
    std::optional<std::string> assets;  // the game's own assets folder when absent
    bool json = false;                  // one JSON object in place of the table
};

/// `solve FILE --spawn X,Y`
struct SolveOptions {
    std::string file;
    engine::GridPoint spawn;
};

/// `generate --size WxH --coins K --deadly D --min-steps M --seed S [...]`
struct GenerateOptions {
    GeneratorSettings settings;
    int32_t count = 1;
    std::string outDir;                    // an assets folder of its own; nothing written if empty
    std::optional<std::string> wallsFile;  // a picture of the walls to keep
};

struct LevelsCommandLine {
    enum class Command { Help, Version, Check, Solve, Generate };
    Command command = Command::Help;
    CheckOptions check;
    SolveOptions solve;
    GenerateOptions generate;
};

/// Parses argv[1..]; throws engine::ArgumentError naming the bad argument. -h or --help gives
/// the command Help, --version the command Version.
LevelsCommandLine ParseLevelsCommandLine(int argc, const char* const* argv);

/// The usage text: printed by --help and after a bad command line, quoted in README.md.
const char* LevelsUsageText();

}  // namespace slipway
