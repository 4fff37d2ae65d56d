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

/// `solve FILE --spawn X,Y` or `solve --code CODE`
struct SolveOptions {
    std::string file;
    engine::GridPoint spawn;
    std::optional<std::string> code;  // a level code in place of the file and spawn
};

/// `code --level N [--assets DIR]` or `code FILE --spawn X,Y`
struct CodeOptions {
    std::optional<int32_t> level;       // a level of tier 0
    std::optional<std::string> assets;  // its assets folder: the game's own when absent
    std::string file;                   // or a level file, with the ball's cell
    engine::GridPoint spawn;
};

/// `generate --size WxH --coins K --deadly D --min-steps M --seed S [...]`
struct GenerateOptions {
    GeneratorSettings settings;
    int32_t count = 1;
    std::string outDir;                    // an assets folder of its own; nothing written if empty
    std::optional<std::string> wallsFile;  // a picture of the walls to keep
};

/// `daily YYYY-MM-DD [--days N]`
struct DailyOptions {
    std::string date;
    int32_t days = 1;  // that day and the days after it
};

struct LevelsCommandLine {
    enum class Command { Help, Version, Check, Solve, Code, Daily, Generate };
    Command command = Command::Help;
    CheckOptions check;
    SolveOptions solve;
    CodeOptions code;
    DailyOptions daily;
    GenerateOptions generate;
};

/// Parses argv[1..]; throws engine::ArgumentError naming the bad argument. -h or --help gives
/// the command Help, --version the command Version.
LevelsCommandLine ParseLevelsCommandLine(int argc, const char* const* argv);

/// The usage text: printed by --help and after a bad command line, quoted in README.md.
const char* LevelsUsageText();

}  // namespace slipway
