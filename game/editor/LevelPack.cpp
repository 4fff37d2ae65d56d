// LevelPack.cpp: reading the tier and its levels, and changing them through one transaction.
#include "game/editor/LevelPack.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Resources.h"
#include "game/editor/FileTransaction.h"
#include "game/level/LevelFileText.h"
#include "game/level/MapLoader.h"

namespace slipway {

// Reads the tier file and its level files, and rewrites them in whole steps. A level number leads
// through its tier entry's map name to a file, by way of FileOf. Each change works on a copy of
// entries_, queues its file writes in a FileTransaction and commits, and only then takes the copy
// over, so a throw on the way leaves entries_ as it was. Level numbers count from 1 and entries_
// from 0, hence the `number - 1` throughout.
std::string DefaultLevelName(int32_t number) { return "Level " + std::to_string(number); }

LevelPack::LevelPack(std::filesystem::path assets) : assets_(std::move(assets)) {
    const std::filesystem::path tier = TierFile();
    entries_ = ReadTierFile(ReadTextFile(tier), tier.string());
}

std::filesystem::path LevelPack::TierFile() const { return FileOf(TierResourceName(0)); }

std::filesystem::path LevelPack::FileOf(const std::string& resource) const {
    // A name that would lead out of the assets folder is refused, as the game refuses to read it.
    engine::Resources::CheckName(resource);
    return assets_ / (resource + ".json");
}

void LevelPack::CheckNumber(int32_t number) const {
    // With 5 levels, 0 and 6 are both refused. Callers index entries_ only after this check.
    if (number < 1 || number > size())
        throw engine::ArgumentError("the tier file has no level " + std::to_string(number) +
                                    " (it lists " + std::to_string(size()) + ")");
}

std::filesystem::path LevelPack::LevelFile(int32_t number) const {
    CheckNumber(number);
    return FileOf(entries_[number - 1].map);
}

EditedLevel LevelPack::ReadLevel(int32_t number) const {
    const std::filesystem::path file = LevelFile(number);
    MapLoader loader;
    loader.MapJson = ReadTextFile(file);
    loader.MapJsonName = file.string();
    loader.loadJson();
    // A level is split over two files: the board and the name come from its own file, the spawn
    // from its tier entry.
    EditedLevel level{*loader.createDoubleList(), entries_[number - 1].spawn, loader.mapName()};
    // Comes before the row check, which compares every row with row 0.
    if (level.board.empty() || level.board[0].empty())
        throw engine::ArgumentError(file.string() + " has no cells");
    for (const BoardRow& row : level.board)
        if (row.size() != level.board[0].size())
            throw engine::ArgumentError(file.string() + ": its rows differ in length");
    return level;
}

std::vector<std::optional<Board>> LevelPack::Boards() const {
    std::vector<std::optional<Board>> boards;
    for (int32_t number = 1; number <= size(); ++number) {
        try {
            boards.push_back(ReadLevel(number).board);
        } catch (const engine::EngineError&) {
            // The empty place keeps the order intact: level n is at index n - 1 even when an
            // earlier file is broken.
            boards.push_back(std::nullopt);
        }
    }
    return boards;
}

void LevelPack::SaveLevel(int32_t number, const EditedLevel& level, int32_t maxSteps) {
    CheckNumber(number);
    std::vector<TierEntry> entries = entries_;
    // Spawn and step target live in the tier file, so a save has to write both files; the entry's
    // map name stays as it is.
    entries[number - 1].spawn = level.spawn;
    entries[number - 1].maxSteps = maxSteps;
    FileTransaction change;
    change.Write(LevelFile(number), LevelFileText(level.board, level.name));
    change.Write(TierFile(), TierFileText(entries));
    change.Commit();
    entries_ = std::move(entries);
}

int32_t LevelPack::AddLevel(const EditedLevel& level, int32_t maxSteps) {
    const int32_t number = size() + 1;
    const std::string resource = LevelResourceName(number);
    const std::filesystem::path file = FileOf(resource);
    std::error_code error;
    // is_symlink catches a link whose target is missing, which exists() reports as not there.
    if (std::filesystem::exists(file, error) || std::filesystem::is_symlink(file, error))
        throw engine::ArgumentError(
            file.string() + " is there already, and no level of the tier names it: level " +
            std::to_string(number) + " needs that name. Move the file away, then save again");
    std::vector<TierEntry> entries = entries_;
    entries.push_back({resource, level.spawn, maxSteps});
    FileTransaction change;
    change.Write(file, LevelFileText(level.board, level.name));
    change.Write(TierFile(), TierFileText(entries));
    change.Commit();
    entries_ = std::move(entries);
    return number;
}

void LevelPack::SwapWithNext(int32_t number) {
    CheckNumber(number);
    // Refuses the last level, which has no neighbour: with 5 levels, swapping 5 fails on 6.
    CheckNumber(number + 1);
    const std::filesystem::path first = LevelFile(number), second = LevelFile(number + 1);
    // The text each file gets: the other's, renamed when its name is only its number.
    const auto textFor = [this](int32_t from, int32_t to) {
        const std::string text = ReadTextFile(LevelFile(from));
        const EditedLevel level = ReadLevel(from);
        // A level with a name of its own passes its text on unchanged. Only a default name is
        // rewritten: swapping 3 and 4 turns "Level 4" into "Level 3" in the file of entry 3.
        if (level.name != DefaultLevelName(from)) return text;
        return LevelFileText(level.board, DefaultLevelName(to));
    };
    // Both texts are read before either file is written, or the second read would find the first
    // one's new content.
    const std::string firstText = textFor(number + 1, number);
    const std::string secondText = textFor(number, number + 1);
    std::vector<TierEntry> entries = entries_;
    // The map names are not swapped. Each entry goes on naming the same file, and the contents
    // cross over instead, so spawn and step target must cross with them.
    std::swap(entries[number - 1].spawn, entries[number].spawn);
    std::swap(entries[number - 1].maxSteps, entries[number].maxSteps);
    FileTransaction change;
    change.Write(first, firstText);
    change.Write(second, secondText);
    change.Write(TierFile(), TierFileText(entries));
    change.Commit();
    entries_ = std::move(entries);
}

void LevelPack::RemoveLast() {
    // Also stops an empty tier here, so pop_back below has an entry to take.
    if (size() <= 1) throw engine::ArgumentError("the tier's only level cannot be deleted");
    const std::filesystem::path file = LevelFile(size());
    std::vector<TierEntry> entries = entries_;
    entries.pop_back();
    FileTransaction change;
    // The tier first: cut short in between, the pack has a spare file, not an entry without one.
    change.Write(TierFile(), TierFileText(entries));
    change.Remove(file);
    change.Commit();
    entries_ = std::move(entries);
}

}  // namespace slipway
