// DamagedFile.h: moving a damaged store file out of the way, keeping it for inspection.
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace engine {

/// The files SQLite keeps beside a store file, named after it: the write-ahead log, its shared
/// memory and the rollback journal.
inline constexpr std::array<const char*, 3> kStoreCompanions = {"-wal", "-shm", "-journal"};

/// Renames `file` to "<name>.damaged-<UTC timestamp>" beside it, with SQLite's "-wal" and
/// "-journal" companions following under the same new name (an empty one, and the "-shm" that
/// SQLite rebuilds, are removed). An earlier aside file is never
/// overwritten: a clash adds "-2", "-3", ... Returns the new path; throws filesystem_error.
std::filesystem::path MoveDamagedAside(const std::filesystem::path& file);

/// The current UTC time as "YYYYMMDDTHHMMSSZ", for names of kept copies.
std::string UtcStamp();

}  // namespace engine
