// LeaveBoardTest.cpp: leaving the board for the menu while the level end still has work
// scheduled (the restart after a loss, the result panel after a win): the menu stays.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "tests/support/game_fixture.h"

namespace slipway {
namespace {

using engine::Key;
using testing::GameFixture;

struct LevelEnd {
    const char* name;
    const char* level;    // one move down ends it
    int scheduledFrames;  // at 60 frames a second: the delay before the level end's own work
};

// A loss restarts the level 0.8 s later; a win opens the result panel 1.5 s later.
const LevelEnd kEnds[] = {
    {"loss", "###\n#o#\n#x#\n###\n", 48},
    {"win", "###\n#o#\n#E#\n", 90},
};

/// Moves down and runs frames until the level has ended, on the frame it ends.
void EndTheLevel(GameFixture& game) {
    game.Settle();
    game.Press(Key::Down);
    for (int frame = 0; frame < 120 && game.gen().canPlay; ++frame) game.Frames(1);
}

TEST(LeaveTheBoard, EscapeOnAnyFrameBeforeOrAtTheLevelEndsDelayKeepsTheMenu) {
    for (const LevelEnd& end : kEnds) {
        // Every frame from the end of the level to a little past its delay, the frame on which
        // the delay runs out included.
        for (int wait = 0; wait <= end.scheduledFrames + 3; ++wait) {
            SCOPED_TRACE(std::string(end.name) + ", Escape " + std::to_string(wait) +
                         " frames after the level ended");
            // The fixture's levels have no files, so the menu logs that it cannot draw their
            // previews; any other line is a fault.
            engine::LogCapture log;
            GameFixture game({{end.level}});
            EndTheLevel(game);
            ASSERT_FALSE(game.gen().canPlay) << "the level should have ended";
            game.Frames(wait);
            if (game.engine->activeScene()->name() != "Game") continue;  // nothing to leave
            game.Press(Key::Escape);
            game.Frames(2 * end.scheduledFrames);
            EXPECT_EQ(game.engine->activeScene()->name(), "Menu");
            for (const engine::LogLine& line : log.Lines())
                EXPECT_TRUE(line.text.starts_with("level 1 has no preview: ")) << line.text;
        }
    }
}

}  // namespace
}  // namespace slipway
