// LevelsDBController.h: completing levels and keeping the progress records under "LastSave".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/level/LevelsDB.h"

namespace slipway {

/// Static operations on the shared LevelsDB. The stored text is compact JSON:
/// {"levels":[{"index":1,"isComplete":true,"isLocked":false,"stars":3},...]}
class LevelsDBController {
public:
    LevelsDBController() = delete;  // deleted on purpose: static operations only

    /// The preference key of the stored records.
    static constexpr const char* kSaveKey = "LastSave";

    /// Filled by Load; nothing reads or clears it.
    static std::vector<Level> levels;

    /// Marks record `index` (zero-based) complete and unlocked, keeps the better star rating,
    /// then saves. An index past the end first appends the menu's records up to it (level 1
    /// unlocked, later ones locked), so a win is never lost. A negative index is an
    /// engine::IndexOutOfRangeError with nothing changed or saved.
    static void CompleteLevel(int32_t index, int32_t stars, LevelsDB& db);
    /// Writes the stored form of `db` under "LastSave".
    static void SaveDB(const LevelsDB& db);
    /// Overwrites `db` from the text under "LastSave"; a text without "levels" leaves it be.
    /// Unreadable text is logged as an error, kept in a file in the data folder (when one is
    /// set) and leaves `db` exactly as it was.
    static void LoadDb(LevelsDB& db);
    /// Appends every record of `db` to `levels`; `db` is unchanged.
    static void Load(const LevelsDB& db);
    /// Empties `db.levels`; nothing is written.
    static void ClearAll(LevelsDB& db);

    /// Where copies of damaged stored text go ("LastSave.damaged-<UTC timestamp>.json").
    /// Empty (the default): nothing is kept, only the log line.
    static void SetDataFolder(std::filesystem::path folder);

    /// The stored form of `db` (what SaveDB writes).
    static std::string ToJson(const LevelsDB& db);
};

}  // namespace slipway
