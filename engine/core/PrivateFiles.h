// PrivateFiles.h: what the game writes about its player is readable by that account alone, and
// written only as plain files: a symbolic link in a private file's place is refused, never
// followed out of the data folder.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Creates `folder` and every missing folder above it with mode 0700. Folders that are already
/// there keep their mode. Errors go to `error`, as std::filesystem's do.
void CreatePrivateFolder(const std::filesystem::path& folder, std::error_code& error);

/// Creates `file` empty with mode 0600 when it is not there; a file that is there is left as it
/// is. A symbolic link there is an error (ELOOP), dangling or not. Errors go to `error`.
void CreatePrivateFile(const std::filesystem::path& file, std::error_code& error);

/// Opens `file` as fopen would with `mode` ("wbx", "ab", ...), creating it with mode 0600.
/// nullptr on failure, with errno set: ELOOP when `file` is a symbolic link.
std::FILE* OpenPrivateFile(const std::filesystem::path& file, const char* mode);

/// Appends `text` to `file` (made 0600 when it is new) and closes it; false when any of it
/// failed, with the reason in `error`.
bool AppendToPrivateFile(const std::filesystem::path& file, std::string_view text,
                         std::error_code& error);
bool AppendToPrivateFile(const std::filesystem::path& file, std::string_view text);

/// True when `path` itself is a symbolic link (not following it).
bool IsSymbolicLink(const std::filesystem::path& path);

/// Why a private file could not be written, for a message: a link is named as one.
std::string PrivateFileProblem(const std::error_code& error);

}  // namespace engine
