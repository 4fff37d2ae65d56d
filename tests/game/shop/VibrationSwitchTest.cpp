// VibrationSwitchTest.cpp: with the vibration switch on, a coin, a loss and a win buzz the
// device; off, or never set, nothing does.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/Vibrator.h"
#include "engine/store/PlayerPrefs.h"
#include "game/shop/VibrationSwitch.h"
#include "tests/support/game_fixture.h"

namespace slipway {
namespace {

using engine::Key;
using testing::GameFixture;

// Left then down runs into the deadly cell; right takes the coin, then down leaves through
// the exit.
const char* kFork =
    "#####\n"
    "#.oc#\n"
    "#x#.#\n"
    "###E#\n";

struct Buzzes final : engine::Vibrator {
    std::vector<std::vector<int>> patterns;
    void Vibrate(const std::vector<int>& pattern) override { patterns.push_back(pattern); }
};

TEST(VibrationSwitch, OnlyASwitchThatIsOnBuzzesAtACoinALossAndAWin) {
    const VibrationSwitch look;  // its patterns
    struct Case {
        const char* what;
        std::optional<int> stored;  // "Vibration", or nothing stored
        std::vector<Key> moves;
        std::vector<std::vector<int>> buzzes;
    };
    for (const Case& c : {
             Case{"on, won", 1, {Key::Right, Key::Down}, {look.coin, look.win}},
             Case{"on, lost", 1, {Key::Left, Key::Down}, {look.loss}},
             Case{"off, won", 0, {Key::Right, Key::Down}, {}},
             Case{"never set, lost", std::nullopt, {Key::Left, Key::Down}, {}},
         }) {
        Buzzes vibrator;
        GameFixture game({{kFork, 2}});  // the ball starts at 'o'
        engine::Vibrator::Use(&vibrator);
        if (c.stored) engine::PlayerPrefs::SetInt("Vibration", *c.stored);
        game.Frames(2);
        for (const Key key : c.moves) game.Move(key);
        game.Frames(30);
        EXPECT_EQ(vibrator.patterns, c.buzzes) << c.what;
        engine::Vibrator::Use(nullptr);
    }
}

}  // namespace
}  // namespace slipway
