// ShippedPackTest.cpp: the shipped pack as a whole: its size, shapes, rising difficulty, deadly
// cells from the eighth level or so and more of them later, more coins, and exits on every side.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/level/DifficultyRise.h"
#include "game/level/LevelDifficulty.h"
#include "game/level/Solver.h"
#include "tests/support/levels_pack.h"

namespace slipway {
namespace {

using testing::PackLevel;

// The fingerprint of levels 1 to 30 as they shipped with the first thirty-level pack.
constexpr uint64_t kFirstThirty = 7919182697202273124ull;

// Holds the loaded pack in one static vector that the tests share and only read. gtest fills it
// once before the first test of the suite and frees it after the last, so Pack() may be called
// only from inside a test.
class LevelPack : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pack_ = new std::vector<PackLevel>(testing::LoadPack(testing::ShippedAssets()));
    }
    static void TearDownTestSuite() { delete pack_; }
    static const std::vector<PackLevel>& Pack() { return *pack_; }

    // Runs a fresh solver search on each call and returns the length of the shortest three-star
    // road. The figure means something only for a level where three stars can be reached, as
    // `possible` is not looked at here.
    static int32_t ThreeStarSteps(const PackLevel& level) {
        const Solver solver(level.board, level.spawn);
        return solver.FromStart().AtLeast(3).steps;
    }

private:
    static std::vector<PackLevel>* pack_;
};
std::vector<PackLevel>* LevelPack::pack_ = nullptr;

// Compares exact codes, so it suits boards as the pack stores them. Once CodeBoard has run, coins
// carry numbers from 101 up and a search for Coin would find none.
int32_t CountOf(const Board& board, int32_t code) {
    int32_t n = 0;
    for (const BoardRow& row : board)
        n += static_cast<int32_t>(std::count(row.begin(), row.end(), code));
    return n;
}

// The means of a figure of the levels over the pack's four quarters.
template <typename Figure>
std::array<double, 4> Quarters(const std::vector<PackLevel>& pack, Figure figure) {
    // Values keep the pack's order, since the quarters are taken by position.
    std::vector<double> values;
    for (const PackLevel& level : pack) values.push_back(figure(level));
    return QuarterMeans(values);
}

TEST_F(LevelPack, HasAtLeast120NamedPortraitLevelsFrom5x5To10x12) {
    ASSERT_GE(Pack().size(), 120u);
    std::set<std::pair<int32_t, int32_t>> sizes;
    for (const PackLevel& level : Pack()) {
        // The first row stands for the width of the whole board.
        const int32_t width = static_cast<int32_t>(level.board[0].size());
        const int32_t height = static_cast<int32_t>(level.board.size());
        sizes.emplace(width, height);
        EXPECT_FALSE(level.mapName.empty()) << "level " << level.number;
        EXPECT_GE(width, 5) << "level " << level.number;
        EXPECT_LE(width, 10) << "level " << level.number;
        EXPECT_LE(height, 12) << "level " << level.number;
        // Portrait or square. Together with the least width of 5 this also keeps the height at 5
        // or more, so height needs no lower check of its own.
        EXPECT_LE(width, height) << "level " << level.number;
    }
    // The pairs are width first, so {10, 12} is ten columns by twelve rows.
    EXPECT_TRUE(sizes.count({5, 5})) << "the smallest board";
    EXPECT_TRUE(sizes.count({10, 12})) << "the largest board";
}

TEST_F(LevelPack, GetsHarderInEachTenLevels) {
    std::vector<int32_t> medians;
    // Takes levels 1 to 10, 11 to 20 and 21 to 30; later levels play no part in these medians.
    for (size_t first = 0; first + 10 <= 30; first += 10) {
        std::vector<int32_t> steps;
        for (size_t i = first; i < first + 10; ++i) steps.push_back(ThreeStarSteps(Pack()[i]));
        std::sort(steps.begin(), steps.end());
        // The median of ten sorted values is the mean of the fifth and sixth. Integer division
        // drops a half, so 7 and 8 give 7, and one group must beat the last by a whole step after
        // rounding.
        medians.push_back((steps[4] + steps[5]) / 2);
    }
    EXPECT_LT(medians[0], medians[1]);
    EXPECT_LT(medians[1], medians[2]);
    EXPECT_LE(ThreeStarSteps(Pack()[0]), 3) << "the first level stays easy";
}

TEST_F(LevelPack, BringsDeadlyCellsInAroundTheEighthLevel) {
    // Zero means none found yet. A pack without deadly cells leaves it at zero and fails the lower
    // bound below.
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

// Stored progress names levels by number: the first thirty, shipped before the pack grew, stay
// the same boards, spawns and step targets. A change to one of them changes this fingerprint.
TEST_F(LevelPack, KeepsTheFirstThirtyLevelsAsTheyShipped) {
    uint64_t fingerprint = 14695981039346656037ull;  // FNV-1a over every figure in turn
    // Folds in a whole 64-bit value at a time rather than single bytes, so the expected constant
    // can be reproduced only with this same step and the same order of values.
    const auto mix = [&](int64_t value) {
        fingerprint = (fingerprint ^ static_cast<uint64_t>(value)) * 1099511628211ull;
    };
    for (size_t i = 0; i < 30; ++i) {
        const PackLevel& level = Pack()[i];
        for (const BoardRow& row : level.board) {
            // The row length goes in ahead of the cells, so the same codes cut into rows of
            // another width give another fingerprint.
            mix(static_cast<int64_t>(row.size()));
            for (int32_t code : row) mix(code);
        }
        mix(level.spawn.x);
        mix(level.spawn.y);
        // The map name is left out of the fingerprint, so a level can be renamed without failing
        // this test.
        mix(level.maxSteps);
    }
    EXPECT_EQ(fingerprint, kFirstThirty);
}

TEST_F(LevelPack, RisesInDifficultyFromQuarterToQuarter) {
    std::vector<double> difficulty;
    for (const PackLevel& level : Pack())
        difficulty.push_back(RateDifficulty(level.board, level.spawn).difficulty);
    const std::optional<double> rho = SpearmanRho(difficulty);
    // Stops the test here when there is no coefficient, because the next line dereferences it.
    ASSERT_TRUE(rho.has_value());
    EXPECT_GE(*rho, 0.85) << "Spearman's rho between the level number and the difficulty";
    const std::array<double, 4> quarters = QuarterMeans(difficulty);
    // The correlation bound leaves room for single levels out of order, but the mean of each
    // quarter must still be strictly above the one before.
    for (size_t q = 1; q < 4; ++q)
        EXPECT_GT(quarters[q], quarters[q - 1]) << "quarter " << q + 1 << " against the one before";
}

TEST_F(LevelPack, BringsMoreCoinsAndDeadlyCellsAsItGoesOn) {
    const auto coins = Quarters(Pack(), [](const PackLevel& l) { return CountOf(l.board, Coin); });
    const auto deadly =
        Quarters(Pack(), [](const PackLevel& l) { return CountOf(l.board, kDeadlyCode); });
    for (size_t q = 1; q < 4; ++q) {
        EXPECT_GT(coins[q], coins[q - 1]) << "quarter " << q + 1;
        EXPECT_GT(deadly[q], deadly[q - 1]) << "quarter " << q + 1;
    }
    int32_t most = 0;
    for (const PackLevel& level : Pack()) most = std::max(most, CountOf(level.board, Coin));
    // Equality checks two things: at least one level reaches the limit, and no level goes over it.
    EXPECT_EQ(most, kMaxLevelCoins) << "the last levels fill every coin slot";
}

TEST_F(LevelPack, LeavesThroughEverySideAndNeverThroughACorner) {
    std::set<int32_t> sides;
    for (const PackLevel& level : Pack()) {
        const int32_t rows = static_cast<int32_t>(level.board.size());
        for (int32_t r = 0; r < rows; ++r) {
            const int32_t columns = static_cast<int32_t>(level.board[r].size());
            for (int32_t c = 0; c < columns; ++c) {
                if (level.board[r][c] != Exit) continue;
                // The side is worked out from the position, as the stored board still holds the
                // plain Exit code.
                sides.insert(ExitCodeAt(level.board, r, c));
                // A corner lies on two sides at once, and ExitCodeAt can name only one of them, so
                // the ball could leave in just one of the two directions the picture suggests.
                EXPECT_FALSE((r == 0 || r == rows - 1) && (c == 0 || c == columns - 1))
                    << "level " << level.number << " has its exit in a corner";
            }
        }
    }
    // Set equality also rules out exits inside the board: for a cell on no side ExitCodeAt returns
    // plain Exit, which would be a fifth member here.
    EXPECT_EQ(sides, (std::set<int32_t>{kExitTop, kExitRight, kExitBottom, kExitLeft}));
}

}  // namespace
}  // namespace slipway
