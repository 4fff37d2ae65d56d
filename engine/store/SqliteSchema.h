// SqliteSchema.h: checking a preference file and readying it for use.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

/// Why a preference file cannot be used.
struct StoreFileProblem {
    enum class Kind {
        /// The file itself is bad (not SQLite, corrupt, not the game's table): it is moved aside.
        Damaged,
        /// Another connection holds a lock: it passes, so the file is tried again.
        Busy,
        /// No room left on the disk, or another fault of reading or writing it: it may pass, so
        /// the file is tried again later.
        Full,
        /// SQLite opens it only for reading (its mode, a newer format).
        ReadOnly,
        /// Anything else: it cannot be opened at all.
        Unusable,
    };
    Kind kind = Kind::Unusable;
    std::string what;
};

/// How a failed SQLite call (its primary result code) counts.
StoreFileProblem::Kind ProblemKind(int code);

/// A file that is there and not empty but does not start with the SQLite header. SQLite itself
/// would take a short one for an empty database and write over it.
std::optional<StoreFileProblem> CheckFileHeader(const std::filesystem::path& file);

/// Checks the opened file (a quick integrity check while it is small, then the whole schema of
/// the table), creates the table in an empty one, sets durable write-ahead journaling and proves
/// it can be written. Reads before it writes, so a damaged file is left byte for byte as it was.
std::optional<StoreFileProblem> PrepareStoreFile(sqlite3* db);

}  // namespace engine
