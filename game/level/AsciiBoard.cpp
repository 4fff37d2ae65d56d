// AsciiBoard.cpp: reading and drawing board pictures.
#include "game/level/AsciiBoard.h"

#include "engine/core/Errors.h"

namespace slipway {

namespace {

// Reads a text picture into file codes and draws codes back as text, both through one glyph table.
// The ball is not a code: its cell is kept beside the board when reading and laid over the letters
// when drawing.
struct Glyph {
    char letter;
    int32_t code;
};
constexpr Glyph kGlyphs[] = {{'.', Road}, {'#', Wall},        {'E', Exit},
                             {'c', Coin}, {'x', kDeadlyCode}, {'o', Road}};

}  // namespace

AsciiLevel ParseAsciiLevel(std::string_view art) {
    AsciiLevel level;
    BoardRow row;
    auto endRow = [&] {
        // Empty rows are dropped, so blank lines do not shift the row numbers, the spawn's
        // included.
        if (!row.empty()) level.board.push_back(std::move(row));
        row.clear();
    };
    for (char ch : art) {
        if (ch == '\n') {
            endRow();
            continue;
        }
        if (ch == ' ' || ch == '\t' || ch == '\r') continue;
        const Glyph* glyph = nullptr;
        for (const Glyph& g : kGlyphs) {
            if (g.letter == ch) glyph = &g;
        }
        if (glyph == nullptr)
            throw engine::ParseError(std::string("unknown board letter '") + ch + "'");
        if (ch == 'o') {
            if (level.hasSpawn) throw engine::ParseError("a board picture has one ball at most");
            level.hasSpawn = true;
            // Taken before the cell is added, so the sizes are its indexes: 'o' in a first line
            // "#o" gives row 0, column 1.
            level.spawn = {static_cast<int32_t>(level.board.size()),
                           static_cast<int32_t>(row.size())};
        }
        row.push_back(glyph->code);
    }
    // Stores a last line that has no newline after it.
    endRow();
    return level;
}

std::string DrawAsciiBoard(const Board& board, const Cell* spawn) {
    std::string text;
    for (size_t r = 0; r < board.size(); ++r) {
        for (size_t c = 0; c < board[r].size(); ++c) {
            char letter = '?';
            for (const Glyph& g : kGlyphs) {
                // 'o' shares the Road code with '.', so it is passed over and a plain road is
                // drawn as '.'.
                if (g.code == board[r][c] && g.letter != 'o') {
                    letter = g.letter;
                    break;
                }
            }
            if (spawn != nullptr && spawn->row == static_cast<int32_t>(r) &&
                spawn->col == static_cast<int32_t>(c)) {
                letter = 'o';
            }
            text += letter;
        }
        text += '\n';
    }
    return text;
}

}  // namespace slipway
