// MoveListTest.cpp: move lists written and read as text.
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/level/MoveList.h"

namespace slipway {
namespace {

TEST(MoveList, WritesAndReadsBack) {
    const std::vector<Direction> moves = {Direction::Up, Direction::Down, Direction::Left,
                                          Direction::Right};
    EXPECT_EQ(FormatMoves(moves), "up,down,left,right");
    EXPECT_EQ(ParseMoves("up,down,left,right"), moves);
    // Spaces around a name are dropped, so padded text gives the same four moves.
    EXPECT_EQ(ParseMoves(" up , down,left ,right "), moves);
    EXPECT_EQ(FormatMoves({}), "");
    EXPECT_TRUE(ParseMoves("").empty());
    EXPECT_TRUE(ParseMoves("  ").empty());
}

TEST(MoveList, RefusesUnknownAndEmptyNames) {
    // Names match by exact case, so "Up" throws. A comma needs a name on both sides, though wholly
    // blank text is simply an empty list.
    for (const char* text : {"up,sideways", "Up", "up,,down", "up,", ",up"}) {
        EXPECT_THROW(ParseMoves(text), engine::ParseError) << text;
    }
}

}  // namespace
}  // namespace slipway
