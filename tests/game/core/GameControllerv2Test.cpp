// GameControllerv2Test.cpp: the persistent level holder on the real "Game" scene: which level,
// when.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GameControllerv2.h"
#include "tests/support/bus_spy.h"
#include "tests/support/flow_corridors.h"

namespace slipway {
namespace {

using testing::Corridors;
using testing::GameFixture;
using testing::Heard;
using Texts = std::vector<std::string>;

/// The fixture's game with a spy registered last in every "Game", and other scenes that hold
/// a Main with a spy (or, for "Empty", nothing at all).
class FlowScene : public ::testing::Test {
protected:
    // Uses the fixture for its level data, then replaces its engine with one whose scenes also
    // hold a spy. The scene builders run again on every load, long after this function has
    // returned, so they capture the data by value.
    void Open(int levels, int startLevelIndex) {
        game = std::make_unique<GameFixture>(Corridors(levels), startLevelIndex);
        auto data = game->data;
        auto spyOn = [this](engine::Engine& e) {
            auto spy = e.CreateObject("Spy")->AddComponent<testing::Spy>();
            spy->heard = &heard;
        };
        std::vector<engine::SceneDefinition> scenes = {{"Game",
                                                        [data, spyOn](engine::Engine& e) {
                                                            // The spy is added after the scene's own objects, so
                                                            // by the time it hears an event the earlier
                                                            // listeners have handled it.
                                                            BuildGameScene(e, *data);
                                                            spyOn(e);
                                                        }},
                                                       {"Empty", [](engine::Engine&) {}}};
        // Near misses of the name: "game" differs only in case and "Game2" only by its ending.
        for (const char* name : {"Menu", "game", "Game2", "SampleScene"})
            scenes.push_back({name, [spyOn](engine::Engine& e) {
                                  e.CreateObject("Main")->AddComponent<Main>();
                                  spyOn(e);
                              }});
        game->engine = std::make_unique<engine::Engine>(std::move(scenes));
        game->engine->LoadSceneNow("Game");
    }
    // LoadScene only asks for the load; the scene changes during the next frame.
    void Reload(const char* scene) {
        game->engine->LoadScene(scene);
        game->Frames(1);
    }
    /// The number of coins the built board started with: the level number of a corridor.
    int BuiltLevel() const { return game->gen().coinsStart; }
    // Looks up Main on every call, because each load builds a new one and a reference kept across
    // a reload would dangle.
    const Models& models() const { return *FindMain(*game->engine)->models(); }

    engine::LogCapture log;
    // The spies hold a pointer to this vector. It is declared before the game, so it is destroyed
    // after it.
    std::vector<Heard> heard;
    std::unique_ptr<GameFixture> game;
};

TEST_F(FlowScene, OpeningGameWithLevelIndexFourBuildsTheFifthLevel) {
    Open(6, 4);
    // The index counts from 0, so 4 means the fifth level, whose corridor starts with 5 coins.
    EXPECT_EQ(testing::Texts(heard, "LoadMap"), (Texts{"spy LoadMap [0,4]"}));
    EXPECT_EQ(BuiltLevel(), 5);
    EXPECT_EQ(game->gen().Map->at(1).size(), 9u);
    EXPECT_EQ(models().currentMapModel.maxSteps, 15);
    EXPECT_EQ(models().gameStateModel.currentMapIndes, 4);
    // The message is evaluated only when the check fails, so Lines()[0] is not read from an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
}

TEST_F(FlowScene, ASceneNotNamedExactlyGameBroadcastsNothing) {
    Open(3, 1);
    game->Frames(1);  // the holder's object becomes persistent
    for (const char* name : {"Menu", "game", "Game2", "SampleScene"}) {
        SCOPED_TRACE(name);
        // Drops the LoadMap heard from the opening scene or the previous name, so anything left
        // after the reload comes from this scene.
        heard.clear();
        Reload(name);
        EXPECT_EQ(game->engine->activeScene()->name(), name);
        EXPECT_TRUE(heard.empty());
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
}

TEST_F(FlowScene, LoadLevelNextBuildsTheNextLevelAtOnceAndAgainAfterTheReload) {
    Open(6, 4);
    // One frame makes the holder persistent; it has to outlive the reload that LoadLevelNext asks
    // for.
    game->Frames(1);
    heard.clear();
    GameControllerv2& holder = *GameControllerv2::Instance;
    // Raises the index, asks for the reload and broadcasts LoadMap at once, while the old scene is
    // still active. The next frame loads the new scene, which broadcasts the same index again
    // without raising it.
    holder.LoadLevelNext();
    EXPECT_EQ(holder.levelIndex, 5);
    EXPECT_EQ(testing::Texts(heard, "LoadMap"), (Texts{"spy LoadMap [0,5]"})) << "in the old scene";
    EXPECT_EQ(BuiltLevel(), 6) << "the old scene builds it too";

    game->Frames(1);
    EXPECT_EQ(testing::Texts(heard, "LoadMap"), (Texts{"spy LoadMap [0,5]", "spy LoadMap [0,5]"}));
    EXPECT_EQ(BuiltLevel(), 6);
    EXPECT_EQ(models().gameStateModel.currentMapIndes, 5);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
}

TEST_F(FlowScene, LoadLevelNextWithoutMainFailsAfterCountingOnAndTheNewSceneLoadsTheNewIndex) {
    Open(4, 1);
    game->Frames(1);
    Reload("Empty");
    GameControllerv2& holder = *GameControllerv2::Instance;
    // With no Main there is nobody to broadcast through, so the call throws at its last step. The
    // raised index and the requested load both stand, and the next frame opens "Game" at index 2,
    // the third level.
    EXPECT_THROW(holder.LoadLevelNext(), engine::NullReferenceError);
    EXPECT_EQ(holder.levelIndex, 2);
    heard.clear();
    game->Frames(1);
    EXPECT_EQ(game->engine->activeScene()->name(), "Game")
        << "the load was asked for before the failure";
    EXPECT_EQ(testing::Texts(heard, "LoadMap"), (Texts{"spy LoadMap [0,2]"}));
    EXPECT_EQ(BuiltLevel(), 3);
}

TEST_F(FlowScene, TheReloadedScenesHolderRemovesItselfAndTheFirstKeepsItsLevelIndex) {
    Open(4, 0);
    game->Frames(1);
    GameControllerv2* first = GameControllerv2::Instance.Get();
    ASSERT_NE(first, nullptr);
    // Differs from the 0 that the reloaded scene gives its own holder, so the broadcast index
    // tells which of the two sent it.
    first->levelIndex = 2;  // as a level button leaves it
    heard.clear();
    Reload("Game");

    EXPECT_EQ(GameControllerv2::Instance.Get(), first);
    auto holders = game->engine->FindObjectsOfType<GameControllerv2>();
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(holders[0].Get(), first);
    EXPECT_EQ(first->levelIndex, 2);
    // One subscription only: the copy's designer value 0 is never broadcast.
    EXPECT_EQ(testing::Texts(heard, "LoadMap"), (Texts{"spy LoadMap [0,2]"}));
    EXPECT_EQ(BuiltLevel(), 3);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
}

TEST_F(FlowScene, ARatingInTheGameSceneUsesTheLevelsStepTarget) {
    Open(5, 4);  // the fifth corridor: 5 coins, step target 15
    heard.clear();
    // The payload is coins at the start, coins left and steps made. Three of 5 coins taken give
    // grade 2, and 15 steps on a target of 15 give grade 3. The rating is sent while MapSucceed is
    // still being delivered, so the spy, last in line, hears ShowWinScreen first.
    FindMain(*game->engine)->Notify(GameEvents::MapSucceed, &game->gen(), Payload{5, 2, 15});
    EXPECT_EQ(models().currentMapModel.coinsTaken, 2);
    EXPECT_EQ(models().currentMapModel.result, 2);
    EXPECT_EQ(testing::Texts(heard), (Texts{"spy ShowWinScreen [2,3]", "spy MapSucceed [5,2,15]"}));
}

}  // namespace
}  // namespace slipway
