// DataFolder.h: where the game keeps what it writes (preferences, the log file).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

/// The first of: `dataDirFlag`; $SLIPWAY_DATA_DIR; $XDG_DATA_HOME/slipway when XDG_DATA_HOME is
/// an absolute path; $HOME/.local/share/slipway (the account's home when HOME is unset). Relative
/// choices are made absolute. The folder is created (mode 0700); when that fails, or it is not a
/// folder this account can write in, or every account can write in it (mode 0777, say: another
/// could plant a link where a private file goes), the error is logged and the path still
/// returned, so the stores fall back to memory, nothing private is written there, and the game
/// runs on.
/// ArgumentError for an empty flag, or when no home folder can be found.
std::filesystem::path ResolveDataFolder(const std::optional<std::string>& dataDirFlag);
/// The same, quiet: why the folder cannot be used (not created, not a folder, not writable,
/// writable by everyone) goes to `unusable`, cleared when it can; for a caller that tells the
/// player itself.
std::filesystem::path ResolveDataFolder(const std::optional<std::string>& dataDirFlag,
                                        std::error_code& unusable);
/// The category of `unusable` for a folder that every account may write in.
const std::error_category& SharedDataFolder();

}  // namespace engine
