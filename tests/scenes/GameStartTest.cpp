// GameStartTest.cpp: the one start-up of the desktop program and the web page: every choice in
// place before the first scene, the save notice when the store keeps nothing, the first level.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Resources.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "game/core/BetweenScenes.h"
#include "game/core/GameControllerv2.h"
#include "game/gameplay/LvlTextInGame.h"
#include "game/util/JSON.h"
#include "scenes/GameStart.h"
#include "tests/support/store_temp_folder.h"

namespace {
using namespace slipway;

// The assets come from the build folder here, not from the source folder that the screenshot tests
// read.
const std::filesystem::path kAssets = std::filesystem::path(SLIPWAY_BINARY_DIR) / "assets";

// Reads the file to its end through stream iterators, keeping line breaks; a file that cannot be
// opened gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// A start of its own: what StartGame chooses goes into a context that ends with the test.
class GameStartTest : public ::testing::Test {
protected:
    // Each test gets a new fixture, and so a new context. The members outlive the locals of the
    // test body, so a Game made there is destroyed while its context and data folder still exist.
    engine::CurrentContextScope scope{std::make_shared<engine::EngineContext>()};
    engine::testing::TempFolder data;
};

TEST_F(GameStartTest, EveryChoiceIsInPlaceBeforeTheSplashOpens) {
    Game game = StartGame({.assets = kAssets,
                           .dataFolder = data.Path(),
                           .prefs = engine::SqlitePreferenceStore::Open(data / "prefs.sqlite3")});
    EXPECT_EQ(engine::Resources::Root(), kAssets);
    EXPECT_EQ(engine::Application::persistentDataPath(), data.Path());
    // The addresses are compared: PlayerPrefs works on the very store that the Game owns, so the
    // Game has to stay alive while the preferences are used.
    EXPECT_EQ(&engine::PlayerPrefs::Store(), game.prefs.get());
    // A fatal check, because the next lines dereference the data.
    ASSERT_TRUE(game.data);
    EXPECT_GT(game.data->tiers.at(0)->mapLoaders.size(), 1u) << "tier 0 read from the assets";
    EXPECT_FALSE(game.data->saveProblem);

    // The JSON helpers' lines reach the log file in the data folder, on every platform.
    JSON::To(Level{});
    EXPECT_NE(ReadAll(data / "GameLog.log").find("Success Serializing"), std::string::npos);

    // The checks above ran before this call, so they see what StartGame alone has set. With no
    // scene named, Splash is the one that opens.
    OpenFirstScene(game);
    ASSERT_TRUE(game.engine);
    EXPECT_EQ(game.engine->activeScene()->name(), "Splash");
    EXPECT_EQ(BetweenScenes::index, 1) << "the holder's level, shown as its number";
}

TEST_F(GameStartTest, AStoreThatKeepsNothingIsToldAtOnceUnlessItHoldsTries) {
    struct Case {
        const char* what;
        bool tries;
        std::optional<std::string> savePlace;
        std::optional<std::string> told;
    };
    // The three rows give the order of choice: with no place named, the notice tells the data
    // folder's path; a named place is told instead; and with tries set there is no notice, even
    // though the store is in memory as in the other rows.
    const Case cases[] = {
        {"the data folder's copy in memory", false, std::nullopt, data.Path().string()},
        {"the browser's refused storage", false, "browser storage", "browser storage"},
        {"the editor's tries", true, std::nullopt, std::nullopt},
    };
    // The passes share the fixture's context and folder, but each Game is destroyed before the
    // next one starts.
    for (const Case& c : cases) {
        Game game = StartGame({.assets = kAssets,
                               .dataFolder = data.Path(),
                               .prefs = std::make_unique<engine::MemoryPreferenceStore>(),
                               .savePlace = c.savePlace,
                               .tries = c.tries});
        // Both sides are optional, so the last row passes only when there is no message at all; an
        // empty string would fail it.
        EXPECT_EQ(game.data->saveProblem, c.told) << c.what;
    }
}

TEST_F(GameStartTest, ALevelAskedForOpensOnTheBoardWithItsNumber) {
    Game game = StartGame({.assets = kAssets,
                           .dataFolder = data.Path(),
                           .prefs = std::make_unique<engine::MemoryPreferenceStore>()});
    // The level has to be set between the two calls: StartGame creates the data, and
    // OpenFirstScene builds the scene from it. Index 4 counts from 0, so the number in
    // BetweenScenes and on the label is 5.
    game.data->startLevelIndex = 4;
    OpenFirstScene(game, "Game");
    game.engine->Frame(1 / 60.f);
    EXPECT_EQ(GameControllerv2::Instance->levelIndex, 4);
    EXPECT_EQ(BetweenScenes::index, 5);
    // The label is found by its type, then its text is read from the Text component on the same
    // object, so the check covers what the player sees and not only the stored number.
    const auto label = game.engine->FindObjectOfType<LvlTextInGame>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "5");
}

}  // namespace
