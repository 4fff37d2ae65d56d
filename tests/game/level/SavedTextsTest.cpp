// SavedTextsTest.cpp: "LastSave" texts written by earlier builds load as they were and
// are written back byte for byte by the shared field serializer.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/level/LevelsDBController.h"
#include "game/util/JSON.h"
#include "tests/support/in_use.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

using engine::PlayerPrefs;

struct Saved {
    const char* file;      // under tests/fixtures/saves/, as the game wrote it after one win
    int32_t level, stars;  // the level won and its stars
};

TEST(SavedTextsTest, SavesOfEarlierBuildsLoadAndWriteBackUnchanged) {
    engine::MemoryPreferenceStore store;
    const testing::StoreInUse storeInUse{store};
    engine::LogCapture log;
    const Saved saves[] = {{"level1-three-stars.json", 1, 3},
                           {"level4-two-stars.json", 4, 2},
                           {"level12-one-star.json", 12, 1}};
    for (const Saved& saved : saves) {
        const std::string text = engine::testing::ReadFile(std::string(SLIPWAY_SOURCE_DIR) +
                                                           "/tests/fixtures/saves/" + saved.file);
        store.SetString(LevelsDBController::kSaveKey, text);
        LevelsDB db;
        LevelsDBController::LoadDb(db);
        ASSERT_EQ(db.levels.size(), 30u) << saved.file;
        for (const Level& level : db.levels) {
            const bool won = level.index == saved.level;
            EXPECT_EQ(level.isComplete, won) << saved.file << " level " << level.index;
            EXPECT_EQ(level.stars, won ? saved.stars : 0);
            EXPECT_EQ(level.isLocked, !won && level.index != 1);
        }
        EXPECT_EQ(LevelsDBController::ToJson(db), text) << saved.file;
        EXPECT_EQ(JSON::UTo(db), text);  // one serializer for both
        EXPECT_EQ(JSON::UFrom<LevelsDB>(text).levels, db.levels);
    }
    // Text without "levels" leaves the records be.
    LevelsDB db{{Level{1, true, false, 2}}};
    store.SetString(LevelsDBController::kSaveKey, R"({"other":1})");
    LevelsDBController::LoadDb(db);
    EXPECT_EQ(db.levels, (std::vector<Level>{{1, true, false, 2}}));
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace slipway
