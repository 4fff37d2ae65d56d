// GenerateCommand.cpp: `slipway-levels generate ...`: candidate levels that pass the check.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Errors.h"
#include "game/level/AsciiBoard.h"
#include "game/level/LevelGenerator.h"
#include "game/level/MoveList.h"
#include "game/level/TierFile.h"
#include "tools/slipway-levels/Commands.h"
#include "tools/slipway-levels/LevelFiles.h"

namespace slipway {

namespace {
// --out makes a new assets folder: an author's tier file or levels there are never written over
// (a pack's own assets folder given by mistake would lose its tier).
void RefuseToOverwrite(const std::filesystem::path& outDir, int32_t count) {
    std::vector<std::string> names{TierResourceName(0)};
    for (int32_t n = 1; n <= count; ++n) names.push_back(LevelResourceName(n));
    for (const std::string& name : names) {
        const std::filesystem::path file = ResourcePath(outDir, name);
        std::error_code error;
        if (std::filesystem::exists(file, error) || error)
            throw engine::ArgumentError("--out: " + file.string() +
                                        " already exists; generate writes a new assets folder and "
                                        "overwrites nothing: give an empty or a new folder");
    }
}
}  // namespace

int RunGenerate(const GenerateOptions& options, std::ostream& out) {
    GeneratorSettings settings = options.settings;
    if (options.wallsFile) settings.walls = ParseAsciiLevel(ReadTextFile(*options.wallsFile)).board;
    const int32_t count = options.count;
    // --out is an assets folder of its own: `check --assets DIR` and `slipway play` read it.
    const std::filesystem::path outDir = options.outDir;
    if (!outDir.empty()) {
        RefuseToOverwrite(outDir, count);
        std::filesystem::create_directories(outDir / kLevelFolder);
    }
    std::vector<TierEntry> written;

    LevelGenerator generator(settings);
    int32_t made = 0;
    while (made < count) {
        const std::optional<GeneratedLevel> level = generator.Next();
        if (!level) break;
        ++made;
        const std::string name =
            "candidate-" + std::to_string(settings.seed) + "-" + std::to_string(made);
        const Cell spawn{level->spawn.y, level->spawn.x};
        char difficulty[16];
        std::snprintf(difficulty, sizeof difficulty, "%.1f", level->difficulty);
        out << name << ": spawn " << level->spawn.x << "," << level->spawn.y << ", 3 stars in "
            << level->steps << ": " << FormatMoves(level->moves) << ", difficulty " << difficulty
            << "\n"
            << DrawAsciiBoard(level->board, &spawn);
        if (!outDir.empty()) {
            // Numbered like the pack's own files: entry n of a tier names level n's file.
            written.push_back({LevelResourceName(made), level->spawn, level->steps});
            const std::filesystem::path file = ResourcePath(outDir, written.back().map);
            WriteTextFile(file, LevelFileText(level->board, name));
            out << "wrote " << file.string() << "\n";
        }
        out << "\n";
    }
    if (!outDir.empty()) {
        const std::filesystem::path tier = ResourcePath(outDir, TierResourceName(0));
        std::filesystem::create_directories(tier.parent_path());
        WriteTextFile(tier, TierFileText(written));
        out << "wrote " << tier.string() << "\n";
    }
    out << made << " of " << count << " found in " << generator.Tried() << " boards\n";
    return made == count ? 0 : 1;
}

}  // namespace slipway
