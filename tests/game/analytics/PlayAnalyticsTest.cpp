// PlayAnalyticsTest.cpp: the play events as a player causes them: a level entered, lost,
// entered again and won; the next level counted once; quitting during a level, however the run
// of the binary ends.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "game/analytics/AppEvents.h"
#include "tests/support/game_fixture.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

using engine::Key;
using engine::testing::ReadFile;
using testing::GameFixture;

// Left then down runs into the deadly cell; right then down leaves through the exit.
const char* kFork =
    "#####\n"
    "#.o.#\n"
    "#x#.#\n"
    "###E#\n";

/// The events of the outbox as "Name level [score]".
std::vector<std::string> Events(const std::filesystem::path& outbox) {
    std::vector<std::string> events;
    std::istringstream text(ReadFile(outbox));
    for (std::string line; std::getline(text, line);) {
        const auto record = engine::ParseJson(line);
        if (record["type"] != "event") continue;
        std::string event = record["name"].get<std::string>() + " " +
                            std::to_string(record["parameters"]["level_id"].get<int>());
        if (record["parameters"].contains("score"))
            event += " " + std::to_string(record["parameters"]["score"].get<int>());
        events.push_back(event);
    }
    return events;
}

class PlayEvents : public ::testing::Test {
protected:
    /// The first board is built as the fixture starts, so the outbox is the data folder's own.
    void Start(int levels, int startIndex) {
        std::filesystem::remove(engine::Application::persistentDataPath() /
                                "analytics-outbox.jsonl");
        game = std::make_unique<GameFixture>(std::vector<testing::FixtureLevel>(levels, {kFork, 2}),
                                             startIndex);
        outbox = AppEvents::Outbox(*game->engine);
        game->Frames(2);
    }
    void Lose() {
        game->Move(Key::Left);
        game->Move(Key::Down);
        game->Frames(80);  // the restart reloads the scene
    }
    void Win() {
        game->Move(Key::Right);
        game->Move(Key::Down);
        game->Frames(120);  // the result panel opens
    }

    std::filesystem::path outbox;
    std::unique_ptr<GameFixture> game;
};

TEST_F(PlayEvents, EnteredFailedEnteredAgainAndCompletedInOrder) {
    Start(1, 0);
    Lose();
    Win();
    EXPECT_EQ(Events(outbox), (std::vector<std::string>{"LevelEntered 1", "LevelFailed 1",
                                                        "LevelEntered 1", "LevelComplete 1 3"}));
    game->engine->Quit();
    EXPECT_EQ(Events(outbox).size(), 4u) << "a won level is not left by quitting";
}

TEST_F(PlayEvents, TheNextLevelIsEnteredOnceThoughItsBoardIsBuiltTwice) {
    Start(3, 1);
    Win();
    game->gen().PlayBtn->GetComponent<engine::Button>()->onClick.Invoke();
    game->Frames(120);
    EXPECT_EQ(Events(outbox),
              (std::vector<std::string>{"LevelEntered 2", "LevelComplete 2 3", "LevelEntered 3"}));
}

TEST_F(PlayEvents, QuittingDuringALevelSendsGameExit) {
    Start(2, 1);
    game->Move(Key::Right);
    game->engine->Quit();
    EXPECT_EQ(Events(outbox), (std::vector<std::string>{"LevelEntered 2", "GameExit 2"}));
}

TEST(PlayEventsOfTheBinary, EveryRunThatEndsOnABoardSendsGameExit) {
    engine::testing::TempFolder folder;
    engine::testing::WriteFile(folder / "wait.json", R"([{"wait": 1}])");
    const std::string script = "--headless --script " + (folder / "wait.json").string();
    const struct {
        const char* what;
        std::string args;
        std::vector<std::string> events;
    } cases[] = {
        {"a script on a board", script + " --level 2", {"LevelEntered 2", "GameExit 2"}},
        {"a script in the menu", script, {}},
        {"a play that runs out of time",
         "play --level 2 --moves u --max-seconds 1",
         {"LevelEntered 2", "GameExit 2"}},
        {"a headless run of frames",
         "--headless --frames 30 --level 2",
         {"LevelEntered 2", "GameExit 2"}},
    };
    for (const auto& c : cases) {
        const auto data = folder / ("data-" + std::to_string(&c - cases));
        const auto run =
            slipway::testing::RunProgram("slipway", c.args + " --data-dir " + data.string());
        EXPECT_EQ(run.code, 0) << c.what << ": " << run.out;
        EXPECT_EQ(Events(data / "analytics-outbox.jsonl"), c.events) << c.what;
    }
}

}  // namespace
}  // namespace slipway
