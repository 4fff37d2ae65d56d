// LevelPack.h: tier 0 of an assets folder as the editor reads and changes it: the tier file's
// entries and their level files, each change made to every file it touches or to none.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/editor/EditedLevel.h"
#include "game/level/TierFile.h"

namespace slipway {

/// Levels are numbered from 1, as the menu shows them. Every change leaves the pack as the
/// level check wants it: entry n names the file "leveln" (for the entries the editor writes).
/// A failed change throws engine::EngineError with every file as it was.
class LevelPack {
public:
    /// Reads the tier file; an error names it.
    explicit LevelPack(std::filesystem::path assets);

    const std::filesystem::path& assets() const { return assets_; }
    int32_t size() const { return static_cast<int32_t>(entries_.size()); }
    const std::vector<TierEntry>& entries() const { return entries_; }
    std::filesystem::path TierFile() const;
    /// The file of level `number`'s entry.
    std::filesystem::path LevelFile(int32_t number) const;
    /// Level `number` as its files hold it: board, spawn and name. An error names the file.
    EditedLevel ReadLevel(int32_t number) const;
    /// The board of every level, in order; none for a file that cannot be read.
    std::vector<std::optional<Board>> Boards() const;

    /// Writes `level` over level `number` (its file and its entry).
    void SaveLevel(int32_t number, const EditedLevel& level, int32_t maxSteps);
    /// Adds `level` after the last: entry N + 1 with the file "levelN+1". A file of that name
    /// already there (and named by no entry) is refused, naming it. Returns the new number.
    int32_t AddLevel(const EditedLevel& level, int32_t maxSteps);
    /// Levels `number` and `number + 1` change places, files, spawns and step targets alike; a
    /// name of the form "Level N" follows the level's new number.
    void SwapWithNext(int32_t number);
    /// Takes the last level out: its entry and its file.
    void RemoveLast();

private:
    void CheckNumber(int32_t number) const;
    std::filesystem::path FileOf(const std::string& resource) const;

    std::filesystem::path assets_;
    std::vector<TierEntry> entries_;
};

}  // namespace slipway
