// CodeTest.cpp: level codes: every shipped level in 64 characters and back, and every kind
// of damage refused with its reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/level/AsciiBoard.h"
#include "game/level/LevelCode.h"
#include "tests/support/levels_pack.h"

namespace slipway {
namespace {

using ::testing::HasSubstr;

// What a code says went wrong, or "" when it was read.
std::string Refusal(std::string_view code) {
    // Only LevelCodeError is turned into text; another exception escapes and fails the test that
    // called this.
    try {
        ReadLevelCode(code);
        return "";
    } catch (const LevelCodeError& error) {
        return error.what();
    }
}

// A level of three steps: right takes the coin at row 1, down stops at row 3, right leaves by the
// exit. Reading a code checks the target against the board, so the 3 has to change with the
// drawing.
CodedLevel Small() {
    const AsciiLevel art = ParseAsciiLevel(R"(
        #####
        #o.c#
        #.#.#
        #...E
        #####)");
    // The drawing gives its spawn as row and column, a coded level as x and y, hence the swap.
    return {art.board, {art.spawn.col, art.spawn.row}, 3};
}

TEST(LevelCode, EveryShippedLevelFitsIn64CharactersAndComesBackWhole) {
    const auto pack = testing::LoadPack(testing::ShippedAssets());
    ASSERT_FALSE(pack.empty());
    std::vector<std::string> codes;
    for (const testing::PackLevel& level : pack) {
        const CodedLevel coded{level.board, level.spawn, level.maxSteps};
        const std::string code = EncodeLevelCode(coded);
        EXPECT_LE(code.size(), 64u) << "level " << level.number;
        EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                         "0123456789-_"),
                  std::string::npos)
            << code;
        // Reading also checks that the level can be played and that its target is right, so this
        // line holds the shipped levels to those rules too.
        EXPECT_EQ(ReadLevelCode(code), coded) << "level " << level.number;
        EXPECT_EQ(EncodeLevelCode(coded), code) << "the same level, the same code";
        codes.push_back(code);
    }
    // Sorting brings equal codes side by side, where adjacent_find can see them.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end())
        << "two levels share a code";
}

// Whatever stands before the # is dropped and white space is trimmed at the ends. Inside the code
// a space is still refused, as a test below shows.
TEST(LevelCode, ALinkOrSpacesAroundTheCodeAreReadAsTheCode) {
    const std::string code = EncodeLevelCode(Small());
    EXPECT_EQ(ReadLevelCode("https://example.org/slipway/#" + code), Small());
    EXPECT_EQ(ReadLevelCode("  " + code + "\n"), Small());
}

TEST(LevelCode, EveryCutAndEveryChangedCharacterIsRefused) {
    const auto pack = testing::LoadPack(testing::ShippedAssets());
    // A 10 x 12 board: 120 cells make 40 groups of 7 bits, 35 bytes; with 6 header bytes and 3 of
    // check that is 44 bytes, or 59 characters.
    const testing::PackLevel& level = pack.at(23);
    const std::string code = EncodeLevelCode({level.board, level.spawn, level.maxSteps});
    // Starts at 1, since nothing at all is refused as empty and not as too short.
    for (size_t kept = 1; kept < code.size(); ++kept) {
        const std::string why = Refusal(code.substr(0, kept));
        EXPECT_NE(why, "") << "cut to " << kept;
        // Once the size is in, a cut says it is short; before that the code is only too short.
        EXPECT_THAT(why, HasSubstr("too short")) << kept;
    }
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // One character carries 6 bits and two neighbours 12, well within the 24 bits in a row that a
    // 24-bit CRC is sure to notice. The last character also has 2 bits left over beyond the 44
    // bytes, and a change in those alone must be refused as well.
    for (size_t at = 0; at < code.size(); ++at) {
        for (char c : alphabet) {
            if (c == code[at]) continue;
            std::string changed = code;
            changed[at] = c;
            EXPECT_NE(Refusal(changed), "") << "position " << at << " as " << c;
        }
        // Swapping two equal characters would give back the same code, which is rightly accepted.
        if (at + 1 < code.size() && code[at] != code[at + 1]) {
            std::string swapped = code;
            std::swap(swapped[at], swapped[at + 1]);
            EXPECT_NE(Refusal(swapped), "") << at;
        }
    }
    // Zero bits added keep a CRC whole: the board's size refuses them.
    EXPECT_THAT(Refusal(code + "A"), HasSubstr("does not fit its 10 x 12 board: 60 characters"));
    EXPECT_THAT(Refusal(code + "AAAA"), HasSubstr("does not fit its 10 x 12 board"));
    // B, unlike A, adds a set bit, so the check fails before the size is looked at.
    EXPECT_THAT(Refusal(code + "B"), HasSubstr("the check fails"));
}

// Positions are counted in bytes from 1, so a character put after the first ten is at position 11.
// A space, a zero byte or a byte outside ASCII is named by its value in hex, and of a two-byte
// letter the first byte is the one reported.
TEST(LevelCode, DamagedCodesSayWhatIsWrong) {
    const std::string code = EncodeLevelCode(Small());
    const std::string huge(1 << 20, 'A');
    const struct {
        std::string code, says;
    } cases[] = {
        {"", "the code is empty"},
        {"   \n", "the code is empty"},
        {"https://example.org/#", "the code is empty"},
        {"AQUF", "the code is too short: 4 characters"},
        {code.substr(0, 10) + "+" + code.substr(11), "a bad character, '+', at position 11"},
        {code.substr(0, 3) + "/" + code.substr(4), "'/', at position 4"},
        {code + "=", "'=', at position " + std::to_string(code.size() + 1)},
        {code.substr(0, 5) + " " + code.substr(5), "a bad character, the byte 0x20, at position 6"},
        {code.substr(0, 5) + "\xC3\xA9" + code.substr(5), "the byte 0xC3, at position 6"},
        {std::string("AB\0CD", 5) + code, "the byte 0x00, at position 3"},
        {huge, "too long: 1048576 characters, where a level code has at most 114"},
        // A huge code is refused by its length before any character of it is read.
        {"+" + huge, "too long: 1048577 characters"},
    };
    // The cut to 200 characters keeps a failure on the megabyte-long codes readable.
    for (const auto& c : cases)
        EXPECT_THAT(Refusal(c.code), HasSubstr(c.says)) << c.code.substr(0, 200);
}

// Codes with a sound check that hold what no game writes.
TEST(LevelCode, SoundCodesOfBoardsTheGameCannotPlayAreRefused) {
    // The six bytes before the cells: format, width, height, spawn x, spawn y and step target.
    // Each is one byte, so the values must stay below 256.
    const auto header = [](int w, int h, int x, int y, int steps) {
        return std::vector<uint8_t>{1,
                                    static_cast<uint8_t>(w),
                                    static_cast<uint8_t>(h),
                                    static_cast<uint8_t>(x),
                                    static_cast<uint8_t>(y),
                                    static_cast<uint8_t>(steps)};
    };
    // Cells three to 7 bits: all road is all zero bits.
    const auto road = [](int cells) { return std::vector<uint8_t>(((cells + 2) / 3 * 7 + 7) / 8); };
    // Takes its first argument by value and appends to that copy, so the caller's bytes stay as
    // they were.
    const auto join = [](std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The encoder accepts this level and the four changed ones after it; it is the reading that
    // refuses them. Cells are indexed by row then column, but spawn is x then y.
    CodedLevel noExit = Small();
    noExit.board[3][4] = Wall;
    CodedLevel twoExits = Small();
    twoExits.board[0][2] = Exit;
    CodedLevel onWall = Small();
    onWall.spawn = {2, 2};
    CodedLevel wrongTarget = Small();
    wrongTarget.maxSteps = 9;
    // Both open neighbours of the spawn turn deadly and the other two are walls, so no move leads
    // to a win.
    CodedLevel trapped = Small();
    trapped.board[1][2] = kDeadlyCode;
    trapped.board[2][1] = kDeadlyCode;
    std::vector<uint8_t> noKind = join(header(3, 1, 0, 0, 1), {0xFE});  // group 127
    // The top seven bits of 0x02 make group 1, which sets the third cell of a group on a board
    // that has two.
    std::vector<uint8_t> past = join(header(2, 1, 0, 0, 1), {0x02});    // a third cell, coin
    // Sealing adds a correct check to raw bytes, so each code gets past the CRC to the rule it is
    // meant to break. The size cases must also stay within 114 characters, the length of a full 16
    // x 16 board: 5 x 40 comes to 68 bytes, or 91 characters.
    const struct {
        std::string code, says;
    } cases[] = {
        // Past the longest code, a code is refused before anything in it is read.
        {SealLevelCodeBytes(join(header(40, 40, 1, 1, 5), road(1600))),
         "too long: 636 characters, where a level code has at most 114"},
        {SealLevelCodeBytes(join(header(17, 5, 1, 1, 5), road(85))),
         "too big: 17 x 5 cells, where a level code holds 16 x 16 at the most"},
        {SealLevelCodeBytes(join(header(5, 40, 1, 1, 5), road(200))), "too big: 5 x 40"},
        {SealLevelCodeBytes(join(header(0, 5, 1, 1, 5), {0})), "it has no cells"},
        {SealLevelCodeBytes(join(header(5, 5, 1, 1, 5), road(20))), "does not fit its 5 x 5"},
        {SealLevelCodeBytes(join({2, 5, 5, 1, 1, 5}, road(25))), "of format 2"},
        {SealLevelCodeBytes(noKind), "a cell of no kind"},
        {SealLevelCodeBytes(past), "cells past the end of its board"},
        {EncodeLevelCode(noExit), "cannot be played: 0 exits, not exactly one"},
        {EncodeLevelCode(twoExits), "2 exits"},
        {EncodeLevelCode(onWall), "spawn (2,2) is on a wall"},
        {SealLevelCodeBytes(join(header(5, 5, 9, 1, 5), road(25))),
         "the code's spawn (9,1) is off its 5 x 5 board"},
        {SealLevelCodeBytes(join(header(5, 5, 1, 1, 0), road(25))),
         "the code's 3-star target is 0 steps"},
        {EncodeLevelCode(wrongTarget),
         "cannot be played: its 3-star target is 9 steps, but 3 stars take 3"},
        {EncodeLevelCode(trapped), "cannot be played"},
    };
    for (const auto& c : cases) EXPECT_THAT(Refusal(c.code), HasSubstr(c.says)) << c.code;
}

// These are refused on the way out, before a code exists. The bounds are just overstepped: x = 5
// on a board 5 wide, 256 steps where one byte holds 255, 17 rows where 16 are allowed.
TEST(LevelCode, LevelsNoCodeHoldsAreRefusedWhenCoded) {
    CodedLevel ragged = Small();
    ragged.board[1].pop_back();
    CodedLevel odd = Small();
    odd.board[2][2] = 4;
    CodedLevel off = Small();
    off.spawn = {5, 0};
    CodedLevel long_ = Small();
    long_.maxSteps = 256;
    CodedLevel big{Board(17, BoardRow(4, Wall)), {1, 1}, 4};
    const struct {
        CodedLevel level;
        std::string says;
    } cases[] = {
        {{{}, {0, 0}, 1}, "no cells"},        {ragged, "differ in length"},
        {odd, "cell (2,2) holds the code 4"}, {off, "spawn (5,0) is off the board"},
        {long_, "target of 256 steps"},       {big, "4 x 17 cells"},
    };
    for (const auto& c : cases) {
        try {
            EncodeLevelCode(c.level);
            // Reached only when nothing was thrown; it names the case and lets the loop go on to
            // the next.
            ADD_FAILURE() << c.says;
        } catch (const LevelCodeError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.says));
        }
    }
}

// 0x21CF02 is the published check value of this CRC for the nine digits. A round trip alone would
// also pass with a different CRC, and codes already handed out would then stop reading.
TEST(LevelCode, TheCheckIsTheCrc24OfOpenPgp) {
    const std::string text = "123456789";
    EXPECT_EQ(LevelCodeCheck({text.begin(), text.end()}), 0x21CF02u);
}

}  // namespace
}  // namespace slipway
