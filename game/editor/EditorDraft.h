// EditorDraft.h: an author's unsaved edits, kept in the data folder between runs of the editor:
// one file for each level of the tier and one for each size of new level.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/editor/EditedLevel.h"

namespace slipway {

/// The file of the draft named `name` (EditorSession::draftName) in `dataFolder`.
std::filesystem::path DraftFile(const std::filesystem::path& dataFolder, const std::string& name);

/// Writes `level` as the draft, whole (the old draft stays until the new one is complete).
/// Throws engine::IOError naming the file and the system's reason.
void WriteDraft(const std::filesystem::path& file, const EditedLevel& level);

/// The draft in `file`; none when there is no such file. A file that is not a draft (damaged,
/// cut short) throws engine::ParseError naming it.
std::optional<EditedLevel> ReadDraft(const std::filesystem::path& file);

/// Removes the draft; nothing when there is none. Throws engine::IOError when it stays.
void RemoveDraft(const std::filesystem::path& file);

}  // namespace slipway
