// CodeCommand.cpp: `slipway-levels code`: the level code of a level of the pack or of a file.
#include <iostream>
#include <string>

#include "engine/core/Resources.h"
#include "game/level/LevelCode.h"
#include "game/level/TierFile.h"
#include "tools/slipway-levels/Commands.h"
#include "tools/slipway-levels/LevelFiles.h"

namespace slipway {

// Prints the level code of one level, taken from the pack by number or from a level file. Both
// ways fill the same board, spawn and maxSteps, which ShareCode turns into text. A pack level
// brings its spawn and maxSteps from the tier entry, while a file takes its spawn from the options
// and leaves maxSteps empty.
int RunCode(const CodeOptions& options, std::ostream& out) {
    std::string where = options.file;
    LevelFile file;
    engine::GridPoint spawn = options.spawn;
    std::optional<int32_t> maxSteps;  // a file's is the 3-star minimum
    if (options.level) {
        // The root has to be set before the first ReadResource, which looks names up below it.
        engine::Resources::SetRoot(engine::Resources::FindAssetsFolder(options.assets));
        const std::string tierName = TierResourceName(0);
        const std::vector<TierEntry> entries = ReadTierFile(ReadResource(tierName), tierName);
        const int32_t number = *options.level;
        if (number > static_cast<int32_t>(entries.size()))
            throw engine::ArgumentError("--level " + std::to_string(number) + ": the pack has " +
                                        std::to_string(entries.size()) + " levels");
        const TierEntry& entry = entries[number - 1];
        where = "level " + std::to_string(number) + " (" + entry.map + ")";
        file = ReadLevelText(ReadResource(entry.map), entry.map);
        spawn = entry.spawn;
        maxSteps = entry.maxSteps;
    } else {
        file = ReadLevelText(ReadTextFile(options.file), options.file);
    }
    // Only ShareCode is inside this try: its LevelCodeError gives 1, while read errors above go on
    // to the caller.
    try {
        out << ShareCode(file.board, spawn, maxSteps) << "\n";
    } catch (const LevelCodeError& error) {
        std::cerr << "slipway-levels: " << where << " cannot be shared: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace slipway
