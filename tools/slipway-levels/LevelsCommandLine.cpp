// LevelsCommandLine.cpp: reading the commands of slipway-levels.
#include "tools/slipway-levels/LevelsCommandLine.h"

#include <string_view>

#include "engine/core/Errors.h"
#include "game/level/MoveList.h"
#include "tools/cli/App.h"
#include "tools/cli/Numbers.h"

namespace slipway {

namespace {
/// A flag that takes a whole number (of at least `minimum`).
CLI::Option* Number(CLI::App& app, const std::string& flag, int32_t& target,
                    int32_t minimum = std::numeric_limits<int32_t>::min()) {
    return app.add_option_function<std::string>(flag,
                                                [&target, flag, minimum](const std::string& word) {
                                                    // Runs during app.Parse, after Number has returned:
                                                    // the flag is therefore captured by value, and
                                                    // target by reference must outlive the parse.
                                                    target = cli::WholeNumber(word, flag, minimum);
                                                });
}

/// A flag that takes two whole numbers joined by `separator`.
CLI::Option* Pair(CLI::App& app, const std::string& flag, char separator, int32_t& first,
                  int32_t& second) {
    return app.add_option_function<std::string>(
        flag, [&first, &second, flag, separator](const std::string& word) {
            // Both halves are assigned together once NumberPair has returned, so a word it throws
            // on changes neither. "7x9" with 'x' gives first 7 and second 9.
            std::tie(first, second) = cli::NumberPair(word, separator, flag);
        });
}

// Reads the side with the move list parser and accepts exactly one move. A word that cannot be
// parsed leaves the list empty, so it ends in the same error as an empty list or one of two moves.
Direction ExitSide(const std::string& word) {
    std::vector<Direction> side;
    try {
        side = ParseMoves(word);
    } catch (const engine::ParseError&) {
    }
    if (side.size() != 1)
        throw engine::ArgumentError("--exit takes one of down, up, right, left, not \"" + word +
                                    "\"");
    return side.front();
}
}  // namespace

LevelsCommandLine ParseLevelsCommandLine(int argc, const char* const* argv) {
    using Command = LevelsCommandLine::Command;
    // The options below keep references into this object, so it has to stay in place until Parse
    // is done.
    LevelsCommandLine line;
    cli::App app("slipway-levels");
    app.require_subcommand(1);

    CLI::App* check = app.add_subcommand("check");
    // A callback sets the optional, so assets stays empty when the flag is absent and RunCheck can
    // pass that on to FindAssetsFolder.
    check->add_option_function<std::string>(
        "--assets", [&line](const std::string& word) { line.check.assets = word; });
    check->add_flag("--json", line.check.json);

    CLI::App* solve = app.add_subcommand("solve");
    solve->add_option("FILE", line.solve.file)->required();
    // X comes first: "3,4" gives spawn.x 3 and spawn.y 4.
    Pair(*solve, "--spawn", ',', line.solve.spawn.x, line.solve.spawn.y)->required();

    CLI::App* generate = app.add_subcommand("generate");
    GeneratorSettings& settings = line.generate.settings;
    Pair(*generate, "--size", 'x', settings.width, settings.height)->required();
    Number(*generate, "--coins", settings.coins)->required();
    Number(*generate, "--deadly", settings.deadly)->required();
    Number(*generate, "--min-steps", settings.minSteps)->required();
    // Number writes an int32_t, so the seed needs its own callback for the cast: -1 becomes
    // 4294967295.
    generate
        ->add_option_function<std::string>(
            "--seed",
            [&settings](const std::string& word) {
                // Any whole number; a negative one wraps.
                settings.seed = static_cast<uint32_t>(cli::WholeNumber(word, "--seed"));
            })
        ->required();
    // From here on the flags are optional; one left out keeps the default of its field.
    Number(*generate, "--max-steps", settings.maxSteps);
    Number(*generate, "--attempts", settings.attempts);
    // At least 1 level must be asked for, while --polish below also takes 0.
    Number(*generate, "--count", line.generate.count, 1);
    Number(*generate, "--polish", settings.polish, 0);
    generate->add_option_function<std::string>(
        "--difficulty", [&settings](const std::string& word) {
            settings.difficulty = cli::NumberWithin(word, "--difficulty", 0, 100);
        });
    generate->add_option("--out", line.generate.outDir);
    generate->add_option_function<std::string>(
        "--exit", [&settings](const std::string& word) { settings.exitSide = ExitSide(word); });
    generate->add_option_function<std::string>(
        "--walls", [&line](const std::string& word) { line.generate.wallsFile = word; });

    // --version alone, as every program of the game answers it.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        // Only a lone --version is answered here; with more words beside it the line goes on to
        // Parse.
        line.command = Command::Version;
        return line;
    }
    // A false result returns the line with its initial command, Help.
    if (!app.Parse(argc, argv)) return line;
    // One subcommand is required, so after a successful parse just one of these tests can hold.
    if (check->parsed()) line.command = Command::Check;
    if (solve->parsed()) line.command = Command::Solve;
    if (generate->parsed()) line.command = Command::Generate;
    return line;
}

const char* LevelsUsageText() {
    // The adjacent literals join into one string that ends in a newline, so callers print it as it
    // is.
    return "usage: slipway-levels check [--assets DIR] [--json]\n"
           "       slipway-levels solve FILE --spawn X,Y\n"
           "       slipway-levels generate --size WxH --coins K --deadly D --min-steps M --seed S\n"
           "                               [--count N] [--out DIR] [--exit down|up|right|left]\n"
           "                               [--max-steps M] [--walls PICTURE] [--attempts N]\n"
           "                               [--difficulty D] [--polish N]\n";
}

}  // namespace slipway
