// SqliteSchema.h: checking a preference file and readying it for use.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

/// Why a preference file cannot be used.
struct StoreFileProblem {
    /// True when the file itself is bad (not SQLite, corrupt, wrong schema) and should be moved
    /// aside; false when it is only out of reach (locked, read-only, no room).
    bool damaged = false;
    std::string what;
};

/// A file that is there and not empty but does not start with the SQLite header. SQLite itself
/// would take a short one for an empty database and write over it.
std::optional<StoreFileProblem> CheckFileHeader(const std::filesystem::path& file);

/// Checks the opened file (a quick integrity check while it is small, then the schema), creates
/// the table in an empty one, sets durable write-ahead journaling and proves it can be written.
/// Reads before it writes, so a damaged file is left byte for byte as it was.
std::optional<StoreFileProblem> PrepareStoreFile(sqlite3* db);

}  // namespace engine
