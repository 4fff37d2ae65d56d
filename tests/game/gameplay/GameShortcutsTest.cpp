// GameShortcutsTest.cpp: the space key loads the levels of the current tier in turn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GameControllerv2.h"
#include "game/gameplay/LvlTextInGame.h"
#include "game/level/MapLoader.h"
#include "tests/support/bus_spy.h"
#include "tests/support/flow_corridors.h"

namespace slipway {
namespace {

using testing::BusScene;
using Texts = std::vector<std::string>;

std::shared_ptr<MapsTiers> TierOfSize(int levels) {
    auto tier = std::make_shared<MapsTiers>();
    for (int i = 0; i < levels; ++i)
        tier->mapLoaders.push_back(
            std::make_shared<LevelObject>(LevelObject{"level", std::make_shared<MapLoader>()}));
    return tier;
}

class BusShortcut : public ::testing::Test {
protected:
    BusShortcut() {
        bus.models->Tiers = {TierOfSize(3)};
        bus.AddSpy("spy");
        bus.engine.Frame(1 / 60.f);  // start handlers
    }
    void Press() {
        bus.engine.input().PressKey(engine::Key::Space);
        bus.engine.Frame(1 / 60.f);
    }
    BusScene bus;
    engine::LogCapture log;
};

TEST_F(BusShortcut, FourPressesOnThreeLevelsLoadZeroOneTwoZero) {
    bus.engine.Frame(1 / 60.f);
    EXPECT_TRUE(bus.heard.empty()) << "no press, no broadcast";
    for (int i = 0; i < 4; ++i) Press();
    EXPECT_EQ(bus.Texts(), (Texts{"spy LoadMap [0,0]", "spy LoadMap [0,1]", "spy LoadMap [0,2]",
                                  "spy LoadMap [0,0]"}));
    EXPECT_EQ(bus.main->mapIndex, 1);
    for (const auto& h : bus.heard) EXPECT_EQ(h.target, bus.main.Get());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BusShortcut, ATierOutsideTheListFailsAfterTheBroadcastWithTheIndexAlreadyAdvanced) {
    bus.main->currentTier = 1;
    bus.main->mapIndex = 2;
    Press();
    Press();
    EXPECT_EQ(bus.Texts(), (Texts{"spy LoadMap [1,2]", "spy LoadMap [1,3]"}));
    EXPECT_EQ(bus.main->mapIndex, 4) << "advanced each time, never wrapped";
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].text.find("IndexOutOfRangeError"), std::string::npos)
        << log.Lines()[0].text;
}

TEST_F(BusShortcut, AFailingLoadLeavesTheIndexWhereItWas) {
    // A receiver that fails ends the handler before the index moves on.
    bus.Add<testing::Spy>("refuser")->onHeard = [](GameEvents, const Payload& data) {
        data.Int(2);
    };
    Press();
    EXPECT_EQ(bus.main->mapIndex, 0);
    EXPECT_TRUE(log.Contains("IndexOutOfRangeError"));
}

// The shortcut in the real game scene: what it loads is the level that is played and recorded.
TEST(BusShortcutInPlay, TheLevelIndexTheNumberShownAndTheWinFollowTheLoadedLevel) {
    testing::GameFixture game(testing::Corridors(3), 1);  // level 2 opened
    auto label = [&] {
        return game.engine->FindObjectOfType<LvlTextInGame>()->GetComponent<engine::Text>()->text;
    };
    game.Frames(1);
    EXPECT_EQ(label(), "2");

    game.Press(engine::Key::Space);  // the cycle starts at the tier's first level
    game.Frames(1);
    EXPECT_EQ(game.gen().coinsStart, 1) << "corridor 1 is on the board";
    EXPECT_EQ(GameControllerv2::Instance->levelIndex, 0);
    EXPECT_EQ(BetweenScenes::index, 1);
    EXPECT_EQ(label(), "1");

    game.Move(engine::Key::Left);  // take the coin, then leave through the exit
    game.Move(engine::Key::Right);
    game.Frames(100);
    ASSERT_TRUE(game.gen().WinScreen->activeSelf());
    const auto& levels = GameControllerv2::Instance->db->levels;
    EXPECT_TRUE(levels[0].isComplete);
    EXPECT_FALSE(levels[1].isComplete) << "the level first opened was not won";
}

}  // namespace
}  // namespace slipway
