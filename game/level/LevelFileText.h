// LevelFileText.h: the text of a level file and of a tier file, as the pack writes them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/level/Board.h"
#include "game/level/TierFile.h"

namespace slipway {

/// A level file for a board in file codes, one row of "Values" to a line. "Columns" is the number
/// of rows and "Rows" the length of a row, as the game reads them.
std::string LevelFileText(const Board& board, const std::string& mapName);

/// A tier file listing these levels, one to a line.
std::string TierFileText(const std::vector<TierEntry>& entries);

/// The whole text of a file; throws engine::ArgumentError when it cannot be read, as "cannot
/// read KIND 'PATH': No such file or directory" (no KIND when it is empty).
std::string ReadTextFile(const std::filesystem::path& path, const std::string& kind = "");
/// Writes a whole file; throws engine::ArgumentError when it cannot be written.
void WriteTextFile(const std::filesystem::path& path, const std::string& text);

}  // namespace slipway
