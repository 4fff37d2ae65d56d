// LevelCode.h: a level as a short text to pass on in a message or a link: the board, the ball's
// start and the 3-star target, with a check, so that a mistyped or cut code is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "game/level/Board.h"

namespace slipway {

/// A level that travels without its files: what the tier file and the level file hold of it.
struct CodedLevel {
    Board board;              ///< file codes: road, wall, exit, coin, deadly
    engine::GridPoint spawn;  ///< x = column, y = row
    int32_t maxSteps = 0;     ///< the fewest steps for 3 stars

    friend bool operator==(const CodedLevel&, const CodedLevel&) = default;
};

/// Why a code was refused, or why a level cannot be coded; the message says what is wrong.
class LevelCodeError : public engine::ArgumentError {
public:
    using engine::ArgumentError::ArgumentError;
    const char* Kind() const noexcept override { return "LevelCodeError"; }
};

/// The format this game writes and reads: the first byte of every code.
constexpr int32_t kLevelCodeFormat = 1;
/// The widest and highest board a code holds.
constexpr int32_t kMaxCodedSide = 16;
/// The most characters a code of this format has (a 16 x 16 board).
int32_t MaxLevelCodeLength();

/// The code of a level: base64url characters (A-Z a-z 0-9 - _), the same level always giving
/// the same code. Throws LevelCodeError for a level no code holds: a board that is empty, not
/// rectangular or larger than 16 x 16, a cell of no kind, the spawn off the board, a target
/// outside 1 to 255.
std::string EncodeLevelCode(const CodedLevel& level);

/// The level a code holds, as it was coded. A link may be given whole: what follows its last
/// '#' is read, and spaces around the code are left out. Throws LevelCodeError for a damaged
/// code: empty, too long, a bad character, cut short or added to, the check fails, a format
/// this game does not read, a board larger than 16 x 16, cells of no kind.
CodedLevel DecodeLevelCode(std::string_view code);

/// DecodeLevelCode, then the rules of a shipped level (LevelCheck.h): one exit on the border,
/// a fair spawn, a 3-star road whose length is the target. The game plays only what passes.
/// Throws LevelCodeError saying what is wrong.
CodedLevel ReadLevelCode(std::string_view code);

/// The code of a level the game would play, by the rules ReadLevelCode keeps; with no step
/// target given, the 3-star minimum is the target. Throws LevelCodeError saying why a level
/// cannot be shared ("3 stars cannot be reached").
std::string ShareCode(const Board& board, engine::GridPoint spawn,
                      std::optional<int32_t> maxSteps = std::nullopt);

/// The check of a code: the CRC-24 of OpenPGP (RFC 4880) of the bytes before it.
uint32_t LevelCodeCheck(const std::vector<uint8_t>& bytes);
/// The code of raw bytes (a header and cells, as LevelCode.cpp lays them out) with their check
/// after them: for tests and tools that make odd codes on purpose.
std::string SealLevelCodeBytes(std::vector<uint8_t> bytes);

/// The link that opens a code's level on the web page at `page`: its address (without any
/// '#' part), '#', the code.
std::string LevelLink(const std::string& page, const std::string& code);

/// The code as the game reads it from a link or a message: what follows its last '#', without
/// the spaces around it.
std::string_view CodeOfLink(std::string_view text);

}  // namespace slipway
