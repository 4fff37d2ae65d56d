// DamagedSaveCopy.h: keeping a copy of stored progress text that could not be read.
#pragma once

#include <filesystem>
#include <string>

namespace slipway {

/// Writes `text` to "LastSave.damaged-<UTC timestamp>.json" in `folder` (made if missing),
/// never over an earlier copy: a clash adds "-2", "-3", ... before ".json". Nothing is written
/// when an earlier copy in `folder` already holds the same text.
/// Returns a phrase for the log: where the copy went, or why none could be written.
std::string KeepDamagedSave(const std::filesystem::path& folder, const std::string& text);

}  // namespace slipway
