// StoredProgressPlayTest.cpp: a level opened any way is played on the stored progress, and its win
// only adds to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameControllerv2.h"
#include "tests/support/game_fixture.h"

namespace slipway {
namespace {

using engine::Key;
using testing::FixtureLevel;
using testing::GameFixture;

// Two coins: "left, right" wins with one left (2 stars), "down, up, left, right" with none (3).
const FixtureLevel kTwoCoins{
    "######\n"
    "#c.o.E\n"
    "###.##\n"
    "###c##\n"
    "######\n",
    4};
const std::vector<FixtureLevel> kThreeLevels = {kTwoCoins, kTwoCoins, kTwoCoins};

std::string SaveOf(const std::vector<Level>& levels) {
    return LevelsDBController::ToJson(LevelsDB{levels});
}

std::vector<Level> StoredLevels() {
    LevelsDB read;
    LevelsDBController::LoadDb(read);
    return read.levels;
}

void WinWithTwoStars(GameFixture& game) {
    game.Move(Key::Left);
    game.Move(Key::Right);
    game.Frames(100);
    ASSERT_TRUE(game.gen().WinScreen->activeSelf());
    ASSERT_EQ(game.gen().stars, 2);
}

TEST(ProgressPlay, ALevelOpenedDirectlyStartsFromTheStoredProgressAndItsWinOnlyAdds) {
    const std::vector<Level> stored = {
        {1, true, false, 3}, {2, true, false, 3}, {3, true, false, 1}};
    GameFixture game(kThreeLevels, 1, SaveOf(stored));
    EXPECT_EQ(GameControllerv2::Instance->db->levels, stored) << "in memory before any win";

    WinWithTwoStars(game);
    EXPECT_EQ(StoredLevels(), stored) << "a worse result lowers nothing";
    EXPECT_EQ(GameControllerv2::Instance->db->levels, stored);
}

TEST(ProgressPlay, AStoredListShorterThanTheTierGetsItsMissingRecordsAndKeepsItsWins) {
    GameFixture game(kThreeLevels, 2, SaveOf({{1, true, false, 3}}));
    EXPECT_EQ(GameControllerv2::Instance->db->levels,
              (std::vector<Level>{{1, true, false, 3}, {2, false, true, 0}, {3, false, true, 0}}));
    WinWithTwoStars(game);
    EXPECT_EQ(StoredLevels(),
              (std::vector<Level>{{1, true, false, 3}, {2, false, true, 0}, {3, true, false, 2}}));
}

TEST(ProgressPlay, ARestartAndTheNextLevelReadTheStoreAgain) {
    GameFixture game(kThreeLevels, 0);
    // Another game on the same data folder wins level 3 while this one plays level 1.
    game.prefs.SetString(LevelsDBController::kSaveKey,
                         SaveOf({{1, false, false, 0}, {2, false, true, 0}, {3, true, false, 3}}));
    game.engine->LoadScene("Game");  // as the restart after a loss does
    game.Frames(1);
    EXPECT_TRUE(GameControllerv2::Instance->db->levels[2].isComplete);

    WinWithTwoStars(game);
    game.prefs.SetString(LevelsDBController::kSaveKey,
                         SaveOf({{1, true, false, 3}, {2, true, false, 1}, {3, true, false, 3}}));
    game.Press(Key::Return);  // the next-level button
    game.Frames(2);
    EXPECT_EQ(GameControllerv2::Instance->levelIndex, 1);
    EXPECT_EQ(GameControllerv2::Instance->db->levels,
              (std::vector<Level>{{1, true, false, 3}, {2, true, false, 1}, {3, true, false, 3}}));
}

}  // namespace
}  // namespace slipway
