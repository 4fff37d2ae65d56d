// LevelCode.cpp: the bytes of a level code, their check, and base64url.
//
// The bytes, before base64url (RFC 4648, section 5, no padding):
//   [0] the format, 1          [1] width (cells in a row)   [2] height (rows)
//   [3] spawn x (column)       [4] spawn y (row)            [5] the 3-star target, in steps
//   then the cells, row by row from the top, three to 7 bits (first cell * 25 + second * 5 +
//   third, with road 0, wall 1, exit 2, coin 3, deadly 4), most significant bit first; the last
//   group filled with road, the last byte with 0 bits;
//   then a CRC-24 (the one of OpenPGP, RFC 4880) of every byte before it, high byte first.
// Every later format keeps the check at the end, so a damaged code is told from a newer one.
#include "game/level/LevelCode.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "game/level/LevelAnalysis.h"
#include "game/level/LevelCheck.h"

namespace slipway {

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kHeaderBytes = 6;
constexpr int32_t kCheckBytes = 3;
constexpr int32_t kCellsPerGroup = 3;
constexpr int32_t kGroupBits = 7;
constexpr int32_t kKinds = 5;
constexpr int32_t kGroupValues = kKinds * kKinds * kKinds;  // 125 of the 128 a group can hold
constexpr int32_t kMaxTarget = 255;

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

/// The file code of each kind, in the order of the code's digits.
constexpr std::array<int32_t, kKinds> kKindCodes = {Road, Wall, Exit, Coin, kDeadlyCode};

int32_t CellBytes(int32_t width, int32_t height) {
    const int32_t groups = (width * height + kCellsPerGroup - 1) / kCellsPerGroup;
    return (groups * kGroupBits + 7) / 8;
}

int32_t TotalBytes(int32_t width, int32_t height) {
    return kHeaderBytes + CellBytes(width, height) + kCheckBytes;
}

/// Characters for `bytes` bytes of base64url without padding.
int32_t CharactersFor(int32_t bytes) { return (bytes * 8 + 5) / 6; }

/// The smallest level: one cell.
const int32_t kMinBytes = TotalBytes(1, 1);

uint32_t Crc24(const uint8_t* data, size_t size) {
    uint32_t crc = 0xB704CE;
    for (size_t i = 0; i < size; ++i) {
        crc ^= static_cast<uint32_t>(data[i]) << 16;
        for (int bit = 0; bit < 8; ++bit) {
            crc <<= 1;
            if (crc & 0x1000000) crc ^= 0x1864CFB;
        }
    }
    return crc & 0xFFFFFF;
}

std::string Base64Url(const Bytes& bytes) {
    std::string text;
    uint32_t buffer = 0;
    int bits = 0;
    for (uint8_t byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text += kAlphabet[(buffer >> bits) & 63];
        }
    }
    if (bits > 0) text += kAlphabet[(buffer << (6 - bits)) & 63];
    return text;
}

/// A character as a message shows it: itself when printable, else its byte in hex.
std::string Shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 32 && byte < 127) return std::string("'") + c + "'";
    static constexpr char kHex[] = "0123456789ABCDEF";
    return std::string("the byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

/// The bytes of a code whose characters are all of the alphabet; false when the last
/// character holds bits past the last byte (no code ends so).
bool FromBase64Url(std::string_view code, Bytes& bytes) {
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : code) {
        buffer = (buffer << 6) | static_cast<uint32_t>(kAlphabet.find(c));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>(buffer >> bits));
        }
    }
    return (buffer & ((1u << bits) - 1)) == 0;
}

/// Writes values of a few bits, most significant first.
class BitWriter {
public:
    explicit BitWriter(Bytes& out) : out_(out) {}
    void Put(uint32_t value, int bits) {
        for (int b = bits - 1; b >= 0; --b) {
            if (used_ % 8 == 0) out_.push_back(0);
            if ((value >> b) & 1) out_.back() |= static_cast<uint8_t>(0x80 >> (used_ % 8));
            ++used_;
        }
    }

private:
    Bytes& out_;
    int64_t used_ = 0;
};

class BitReader {
public:
    BitReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint32_t Take(int bits) {
        uint32_t value = 0;
        for (int b = 0; b < bits; ++b, ++used_)
            value = (value << 1) | ((data_[used_ / 8] >> (7 - used_ % 8)) & 1);
        return value;
    }
    /// True when every bit left is 0.
    bool RestIsZero() {
        while (used_ < static_cast<int64_t>(size_ * 8))
            if (Take(1)) return false;
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
    int64_t used_ = 0;
};

int32_t DigitOf(int32_t code, int32_t row, int32_t col) {
    for (int32_t digit = 0; digit < kKinds; ++digit)
        if (kKindCodes[digit] == code) return digit;
    throw LevelCodeError("cell (" + std::to_string(col) + "," + std::to_string(row) +
                         ") holds the code " + std::to_string(code) + ", which is no kind of cell");
}

std::string Side(int32_t width, int32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

/// Refuses what a damaged code shows before its check is read: nothing, too many characters,
/// a character not of the alphabet.
void CheckCharacters(std::string_view code) {
    if (code.empty()) throw LevelCodeError("the code is empty");
    const int32_t most = MaxLevelCodeLength();
    if (code.size() > static_cast<size_t>(most))
        throw LevelCodeError("the code is too long: " + std::to_string(code.size()) +
                             " characters, where a level code has at most " + std::to_string(most));
    for (size_t i = 0; i < code.size(); ++i) {
        if (kAlphabet.find(code[i]) == std::string_view::npos)
            throw LevelCodeError("a bad character, " + Shown(code[i]) + ", at position " +
                                 std::to_string(i + 1) +
                                 ": a code has only A-Z, a-z, 0-9, - and _");
    }
}

/// The characters a code of this header takes, when the header is one this game writes.
std::optional<int32_t> LengthOfHeader(const Bytes& bytes) {
    const int32_t width = bytes[1], height = bytes[2];
    if (bytes[0] != kLevelCodeFormat || width < 1 || width > kMaxCodedSide || height < 1 ||
        height > kMaxCodedSide)
        return std::nullopt;
    return CharactersFor(TotalBytes(width, height));
}

/// Why a code whose check fails was refused: a code shorter than its size says was most likely
/// cut on its way (a change in its first characters could say so too, hence the question).
[[noreturn]] void CheckFails(const Bytes& bytes, std::string_view code) {
    const auto has = static_cast<int32_t>(code.size());
    if (const auto wanted = LengthOfHeader(bytes); wanted && has < *wanted)
        throw LevelCodeError("the code is too short: " + std::to_string(has) + " of the " +
                             std::to_string(*wanted) + " characters of its " +
                             Side(bytes[1], bytes[2]) + " board (was it cut?)");
    throw LevelCodeError("the check fails: a character of the code was changed or mistyped");
}

/// The problems of a level, one after another.
std::string Why(const LevelReport& report) {
    std::string why;
    for (const std::string& problem : report.problems) why += (why.empty() ? "" : "; ") + problem;
    return why;
}

}  // namespace

int32_t MaxLevelCodeLength() { return CharactersFor(TotalBytes(kMaxCodedSide, kMaxCodedSide)); }

std::string LevelLink(const std::string& page, const std::string& code) {
    return page.substr(0, page.find('#')) + "#" + code;
}

std::string_view CodeOfLink(std::string_view text) {
    if (const size_t hash = text.rfind('#'); hash != std::string_view::npos)
        text.remove_prefix(hash + 1);
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

std::string EncodeLevelCode(const CodedLevel& level) {
    const Board& board = level.board;
    const auto height = static_cast<int32_t>(board.size());
    const int32_t width = board.empty() ? 0 : static_cast<int32_t>(board[0].size());
    if (width == 0) throw LevelCodeError("the board has no cells");
    for (const BoardRow& row : board)
        if (static_cast<int32_t>(row.size()) != width)
            throw LevelCodeError("the rows of the board differ in length");
    if (width > kMaxCodedSide || height > kMaxCodedSide)
        throw LevelCodeError("the board is " + Side(width, height) + " cells; a level code holds " +
                             Side(kMaxCodedSide, kMaxCodedSide) + " at the most");
    const auto [x, y] = level.spawn;
    if (x < 0 || x >= width || y < 0 || y >= height)
        throw LevelCodeError("the spawn (" + std::to_string(x) + "," + std::to_string(y) +
                             ") is off the board");
    if (level.maxSteps < 1 || level.maxSteps > kMaxTarget)
        throw LevelCodeError("the 3-star target of " + std::to_string(level.maxSteps) +
                             " steps is not 1 to " + std::to_string(kMaxTarget));

    Bytes bytes = {static_cast<uint8_t>(kLevelCodeFormat),
                   static_cast<uint8_t>(width),
                   static_cast<uint8_t>(height),
                   static_cast<uint8_t>(x),
                   static_cast<uint8_t>(y),
                   static_cast<uint8_t>(level.maxSteps)};
    {
        Bytes cells;
        BitWriter writer(cells);
        const int32_t count = width * height;
        for (int32_t first = 0; first < count; first += kCellsPerGroup) {
            uint32_t group = 0;
            for (int32_t i = first; i < first + kCellsPerGroup; ++i) {
                const int32_t digit =
                    i < count ? DigitOf(board[i / width][i % width], i / width, i % width) : 0;
                group = group * kKinds + static_cast<uint32_t>(digit);
            }
            writer.Put(group, kGroupBits);
        }
        bytes.insert(bytes.end(), cells.begin(), cells.end());
    }
    return SealLevelCodeBytes(std::move(bytes));
}

uint32_t LevelCodeCheck(const std::vector<uint8_t>& bytes) {
    return Crc24(bytes.data(), bytes.size());
}

std::string SealLevelCodeBytes(std::vector<uint8_t> bytes) {
    const uint32_t crc = Crc24(bytes.data(), bytes.size());
    for (int shift = 16; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(crc >> shift));
    return Base64Url(bytes);
}

CodedLevel DecodeLevelCode(std::string_view text) {
    const std::string_view code = CodeOfLink(text);
    CheckCharacters(code);
    Bytes bytes;
    // A character beyond the last whole byte, or bits set past it, are no code's.
    const bool clean =
        FromBase64Url(code, bytes) &&
        code.size() == static_cast<size_t>(CharactersFor(static_cast<int32_t>(bytes.size())));
    if (static_cast<int32_t>(bytes.size()) < kMinBytes)
        throw LevelCodeError("the code is too short: " + std::to_string(code.size()) +
                             " characters, where the smallest level takes " +
                             std::to_string(CharactersFor(kMinBytes)));
    const size_t body = bytes.size() - kCheckBytes;
    const uint32_t stored = (uint32_t{bytes[body]} << 16) | (uint32_t{bytes[body + 1]} << 8) |
                            uint32_t{bytes[body + 2]};
    if (!clean || stored != Crc24(bytes.data(), body)) CheckFails(bytes, code);

    if (bytes[0] != kLevelCodeFormat)
        throw LevelCodeError("the code is of format " + std::to_string(bytes[0]) +
                             ", and this game reads format " + std::to_string(kLevelCodeFormat) +
                             ": it was made by another version of the game");
    const int32_t width = bytes[1], height = bytes[2];
    if (width < 1 || height < 1)
        throw LevelCodeError("the code's board is " + Side(width, height) + ": it has no cells");
    if (width > kMaxCodedSide || height > kMaxCodedSide)
        throw LevelCodeError("the code's board is too big: " + Side(width, height) +
                             " cells, where a level code holds " +
                             Side(kMaxCodedSide, kMaxCodedSide) + " at the most");
    // Zero bytes added to a code keep its check (a property of every CRC): its size tells.
    if (const int32_t wanted = CharactersFor(TotalBytes(width, height));
        static_cast<int32_t>(code.size()) != wanted)
        throw LevelCodeError("the code's length does not fit its " + Side(width, height) +
                             " board: " + std::to_string(code.size()) + " characters, not " +
                             std::to_string(wanted));

    CodedLevel level;
    level.spawn = {bytes[3], bytes[4]};
    level.maxSteps = bytes[5];
    // What no code is written with: the code and its level stay one to one.
    if (level.spawn.x >= width || level.spawn.y >= height)
        throw LevelCodeError("the code's spawn (" + std::to_string(level.spawn.x) + "," +
                             std::to_string(level.spawn.y) + ") is off its " + Side(width, height) +
                             " board");
    if (level.maxSteps < 1) throw LevelCodeError("the code's 3-star target is 0 steps");
    level.board.assign(static_cast<size_t>(height), BoardRow(static_cast<size_t>(width), Road));
    BitReader reader(bytes.data() + kHeaderBytes, body - kHeaderBytes);
    const int32_t count = width * height;
    for (int32_t first = 0; first < count; first += kCellsPerGroup) {
        uint32_t group = reader.Take(kGroupBits);
        if (group >= kGroupValues)
            throw LevelCodeError("the code holds a cell of no kind (cell " +
                                 std::to_string(first + 1) + " on)");
        for (int32_t i = first + kCellsPerGroup - 1; i >= first; --i) {
            const auto digit = static_cast<int32_t>(group % kKinds);
            group /= kKinds;
            if (i < count)
                level.board[i / width][i % width] = kKindCodes[digit];
            else if (digit != 0)
                throw LevelCodeError("the code holds cells past the end of its board");
        }
    }
    if (!reader.RestIsZero())
        throw LevelCodeError("the code holds cells past the end of its board");
    return level;
}

CodedLevel ReadLevelCode(std::string_view code) {
    CodedLevel level = DecodeLevelCode(code);
    // The rules of a shipped level, with the target said in the code's words.
    LevelReport report = AnalyseLevel(level.board, level.spawn).report;
    if (report.minSteps[2] && *report.minSteps[2] != level.maxSteps)
        report.problems.push_back("its 3-star target is " + std::to_string(level.maxSteps) +
                                  " steps, but 3 stars take " +
                                  std::to_string(*report.minSteps[2]));
    if (!report.Passed()) throw LevelCodeError("the code's level cannot be played: " + Why(report));
    return level;
}

std::string ShareCode(const Board& board, engine::GridPoint spawn,
                      std::optional<int32_t> maxSteps) {
    const LevelReport report =
        maxSteps ? CheckLevel(board, spawn, *maxSteps) : AnalyseLevel(board, spawn).report;
    if (!report.Passed()) throw LevelCodeError(Why(report));
    return EncodeLevelCode({board, spawn, *report.minSteps[2]});
}

}  // namespace slipway
