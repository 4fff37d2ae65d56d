// levels_pack_test.cpp: the shipped pack as a whole: its size, shapes, rising difficulty, deadly
// cells from the eighth level or so, and exits on every side.
#include "levels_pack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/level/Solver.h"

namespace slipway {
namespace {

using testing::PackLevel;

// The pack is loaded once, before the first test, and freed after the last. The tests share it
// through a const reference, so none can change it for another.
class LevelPack : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pack_ = new std::vector<PackLevel>(testing::LoadPack(testing::ShippedAssets()));
    }
    static void TearDownTestSuite() { delete pack_; }
    static const std::vector<PackLevel>& Pack() { return *pack_; }

    // Searches the level anew on each call and returns the steps of the way that earns at least
    // three stars.
    static int32_t ThreeStarSteps(const PackLevel& level) {
        const Solver solver(level.board, level.spawn);
        return solver.FromStart().AtLeast(3).steps;
    }

private:
    static std::vector<PackLevel>* pack_;
};
// Null until SetUpTestSuite runs, so Pack() may be called only from within the tests.
std::vector<PackLevel>* LevelPack::pack_ = nullptr;

TEST_F(LevelPack, HasThirtyNamedPortraitLevels) {
    // An ASSERT stops here on a short pack.
    ASSERT_GE(Pack().size(), 30u);
    for (const PackLevel& level : Pack()) {
        const int32_t width = static_cast<int32_t>(level.board[0].size());
        const int32_t height = static_cast<int32_t>(level.board.size());
        EXPECT_FALSE(level.mapName.empty()) << "level " << level.number;
        EXPECT_GE(width, 5) << "level " << level.number;
        EXPECT_LE(width, 10) << "level " << level.number;
        EXPECT_LE(height, 12) << "level " << level.number;
        // Portrait allows a square board but none wider than high.
        EXPECT_LE(width, height) << "level " << level.number;
    }
}

TEST_F(LevelPack, GetsHarderInEachTenLevels) {
    std::vector<int32_t> medians;
    // Compares levels 1-10, 11-20 and 21-30; levels after the thirtieth are not counted.
    for (size_t first = 0; first + 10 <= 30; first += 10) {
        std::vector<int32_t> steps;
        for (size_t i = first; i < first + 10; ++i) steps.push_back(ThreeStarSteps(Pack()[i]));
        std::sort(steps.begin(), steps.end());
        // The median of ten is the mean of the two middle values, rounded down: 7 and 8 give 7.
        // One unusually hard level hardly moves it.
        medians.push_back((steps[4] + steps[5]) / 2);
    }
    EXPECT_LT(medians[0], medians[1]);
    EXPECT_LT(medians[1], medians[2]);
    EXPECT_LE(ThreeStarSteps(Pack()[0]), 3) << "the first level stays easy";
}

TEST_F(LevelPack, BringsDeadlyCellsInAroundTheEighthLevel) {
    // 0 stands for none found, so a pack without deadly cells fails the lower bound below.
    int firstDeadly = 0;
    for (const PackLevel& level : Pack()) {
        const bool deadly =
            std::any_of(level.board.begin(), level.board.end(), [](const BoardRow& row) {
                return std::find(row.begin(), row.end(), kDeadlyCode) != row.end();
            });
        if (deadly && firstDeadly == 0) firstDeadly = level.number;
    }
    EXPECT_GE(firstDeadly, 6);
    EXPECT_LE(firstDeadly, 10);
}

TEST_F(LevelPack, LeavesThroughEverySide) {
    // The sides are gathered over the whole pack; a single level need not use all four.
    std::set<int32_t> sides;
    for (const PackLevel& level : Pack()) {
        for (int32_t r = 0; r < static_cast<int32_t>(level.board.size()); ++r) {
            for (int32_t c = 0; c < static_cast<int32_t>(level.board[r].size()); ++c) {
                if (level.board[r][c] == Exit) sides.insert(ExitCodeAt(level.board, r, c));
            }
        }
    }
    // Comparing whole sets also fails on a code that is none of the four sides.
    EXPECT_EQ(sides, (std::set<int32_t>{kExitTop, kExitRight, kExitBottom, kExitLeft}));
}

}  // namespace
}  // namespace slipway
