// LevelsDBController.h: completing levels and keeping the progress records under "LastSave".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/EngineValue.h"
#include "game/level/LevelsDB.h"

namespace slipway {

/// Static operations on the shared LevelsDB. The stored text is compact JSON:
/// {"levels":[{"index":1,"isComplete":true,"isLocked":false,"stars":3},...]}
class LevelsDBController {
public:
    LevelsDBController() = delete;  // deleted on purpose: static operations only

    /// The preference key of the stored records.
    static constexpr const char* kSaveKey = "LastSave";

    /// Filled by Load, one list per engine; nothing reads or clears it.
    static inline engine::EngineValue<std::vector<Level>, LevelsDBController> levels;

    /// Marks record `index` (zero-based) complete and unlocked, keeps the better star rating,
    /// then saves. An index past the end first appends the menu's records up to it (level 1
    /// unlocked, later ones locked), so a win is never lost. A negative index is an
    /// engine::IndexOutOfRangeError with nothing changed or saved.
    static void CompleteLevel(int32_t index, int32_t stars, LevelsDB& db);
    /// Writes `db` under "LastSave", merged first with the records stored now (another game
    /// sharing the data folder may have saved since); `db` takes the merged records too, so a
    /// save never loses a win, its own or the other game's.
    static void SaveDB(LevelsDB& db);
    /// Overwrites `db` from the text under "LastSave"; a text without "levels" leaves it be.
    /// Unreadable text is logged as an error, kept in a file in the data folder (when one is
    /// set) and leaves `db` exactly as it was.
    static void LoadDb(LevelsDB& db);
    /// Appends every record of `db` to `levels`; `db` is unchanged.
    static void Load(const LevelsDB& db);
    /// Empties `db.levels`; nothing is written.
    static void ClearAll(LevelsDB& db);

    /// Brings `db` up to date before a level is played, however it was opened: the stored
    /// records merged in, then a record for every level of the tier that has none.
    static void Refresh(LevelsDB& db, int32_t levelCount);
    /// Merges the records under "LastSave", when there are any, into `db` (see Merge). Damaged
    /// text is handled as LoadDb handles it and merges nothing.
    static void MergeStored(LevelsDB& db);
    /// Appends the records the menu makes until `db` holds `levelCount`: level 1 open, the
    /// later ones locked, nothing complete.
    static void AddMissingRecords(LevelsDB& db, int32_t levelCount);
    /// Two lists of records put together by position: the longer sets the length; where both
    /// hold a record, it is complete when either is, keeps the higher star count, and is
    /// unlocked when either is unlocked. A complete record is never locked. Indexes are taken
    /// from `mine` where both hold a record.
    static std::vector<Level> Merge(const std::vector<Level>& mine,
                                    const std::vector<Level>& stored);

    /// Where copies of damaged stored text go ("LastSave.damaged-<UTC timestamp>.json").
    /// Empty (the default): nothing is kept, only the log line. Chosen for the current engine
    /// (or, before any engine, for the process), as the preference store is.
    static void SetDataFolder(std::filesystem::path folder);

    /// The stored form of `db` (what SaveDB writes).
    static std::string ToJson(const LevelsDB& db);
};

}  // namespace slipway
