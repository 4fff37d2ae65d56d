// DamagedFile.h: moving a damaged store file out of the way, keeping it for inspection.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Renames `file` to "<name>.damaged-<UTC timestamp>" beside it, with SQLite's "-wal", "-shm"
/// and "-journal" companions following under the same new name. An earlier aside file is never
/// overwritten: a clash adds "-2", "-3", ... Returns the new path; throws filesystem_error.
std::filesystem::path MoveDamagedAside(const std::filesystem::path& file);

/// The current UTC time as "YYYYMMDDTHHMMSSZ", for names of kept copies.
std::string UtcStamp();

}  // namespace engine
