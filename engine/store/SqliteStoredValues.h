// SqliteStoredValues.h: every value a store file holds, read as far as it can be read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/SqliteSchema.h"

namespace engine {

class SqliteStatement;

struct StoredValues {
    MemoryPreferenceStore values;
    /// Why the reading stopped short (a damaged page, no table), or nothing when every row read.
    std::optional<StoreFileProblem> problem;
};

/// Every key of the "prefs" table of `file`, which is opened only for reading. A key found in
/// several rows (a table made without its primary key) takes its newest. When a damaged page
/// stops the reading, the rows past it are read from the other end of the table. Never throws.
StoredValues ReadStoredValues(const std::filesystem::path& file);
/// The same, read from a copy of the file and its log in a private folder of its own: SQLite
/// would otherwise make its companion files beside it, in a folder the game must not write in.
StoredValues ReadStoredValuesAside(const std::filesystem::path& file);

/// The value of one row as the game reads it, from its columns kind, int_value and text_value
/// at `first` on: nothing for a kind that is neither "int" nor "string". The game only stores
/// 32-bit integers, so a larger one is damage, read as 0 with a warning naming `file` and `key`
/// rather than wrapped into some other value.
std::optional<PreferenceValue> RowValue(const std::filesystem::path& file, const std::string& key,
                                        const SqliteStatement& row, int first);

}  // namespace engine
