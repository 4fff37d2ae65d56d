// PayloadTest.cpp: payload elements are read with their own type; a tier lists its loaders.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/Payload.h"
#include "game/level/MapLoader.h"
#include "game/level/MapsTiers.h"

namespace slipway {
namespace {

// Checks that a Payload element can be read only through the accessor of the type it was stored
// as, with one error for a wrong type and another for an index past the end. Also checks that
// MapsTiers::maps() gives one entry per level object, in order, even where the loader is null.
TEST(BusPayload, EachElementReadsOnlyAsItsOwnType) {
    auto board = std::make_shared<Board>(Board{{0, 1}});
    const Payload data{7, board, engine::GridPoint{3, 4}};
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data.Int(0), 7);
    EXPECT_EQ(data.Board(1).get(), board.get()) << "the same Board, not a copy";
    EXPECT_EQ(data.Point(2), (engine::GridPoint{3, 4}));

    // These six reads are all the wrong pairings of three elements with three accessors.
    EXPECT_THROW(data.Board(0), engine::InvalidCastError);
    EXPECT_THROW(data.Point(0), engine::InvalidCastError);
    EXPECT_THROW(data.Int(1), engine::InvalidCastError);
    EXPECT_THROW(data.Point(1), engine::InvalidCastError);
    EXPECT_THROW(data.Int(2), engine::InvalidCastError);
    EXPECT_THROW(data.Board(2), engine::InvalidCastError);
}

TEST(BusPayload, ReadingPastTheEndIsOutOfRange) {
    const Payload empty;
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_THROW(empty.Int(0), engine::IndexOutOfRangeError);
    const Payload two{0, 4};
    // With two elements, index 2 is the first one past the end.
    EXPECT_THROW(two.Int(2), engine::IndexOutOfRangeError);
    EXPECT_THROW(two.Board(5), engine::IndexOutOfRangeError);
}

TEST(BusTiers, MapsKeepsAnEmptySlotForAnObjectWithoutALoader) {
    MapsTiers tier;
    EXPECT_TRUE(tier.maps().empty());
    auto first = std::make_shared<MapLoader>(), third = std::make_shared<MapLoader>();
    tier.mapLoaders = {std::make_shared<LevelObject>(LevelObject{"level1", first}),
                       std::make_shared<LevelObject>(LevelObject{"decoration", nullptr}),
                       std::make_shared<LevelObject>(LevelObject{"level3", third})};
    auto maps = tier.maps();
    ASSERT_EQ(maps.size(), tier.mapLoaders.size());
    EXPECT_EQ(maps[0], first);
    // The null keeps positions aligned. Dropping it would move level3 from index 2 to 1, and
    // callers that pick a level by its position would get the wrong one.
    EXPECT_EQ(maps[1], nullptr);
    EXPECT_EQ(maps[2], third);
}

}  // namespace
}  // namespace slipway
