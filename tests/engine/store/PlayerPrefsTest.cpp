// PlayerPrefsTest.cpp: the static facade forwards to the store in use.
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"

namespace engine {
namespace {

// Checks that the static calls act on the store last passed to Use. Values written through the
// facade are read back from the store itself, and a swap to a second store shows that each keeps
// its own values. With no store set, the calls throw NullReferenceError.
class PlayerPrefsTest : public ::testing::Test {
protected:
    // The store in use is shared by the whole process, so it is cleared after each test. This body
    // runs before the store member is destroyed, so no pointer to it is left behind.
    ~PlayerPrefsTest() override { PlayerPrefs::Use(nullptr); }
    MemoryPreferenceStore store;
};

TEST_F(PlayerPrefsTest, WithoutAStoreEveryCallThrowsNullReference) {
    PlayerPrefs::Use(nullptr);
    EXPECT_THROW(PlayerPrefs::Store(), NullReferenceError);
    EXPECT_THROW(PlayerPrefs::GetInt("Sound"), NullReferenceError);
    EXPECT_THROW(PlayerPrefs::SetString("LastSave", "{}"), NullReferenceError);
    try {
        PlayerPrefs::HasKey("Sound");
        FAIL() << "no error";
    } catch (const NullReferenceError& error) {
        EXPECT_NE(std::string(error.what()).find("PlayerPrefs::Use"), std::string::npos)
            << error.what();
    }
}

TEST_F(PlayerPrefsTest, CallsReachTheStoreInUse) {
    PlayerPrefs::Use(&store);
    PlayerPrefs::SetInt("Sound", 1);
    PlayerPrefs::SetString("LastSave", "{}");
    EXPECT_EQ(store.GetInt("Sound"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("LastSave"), "{}");
    EXPECT_TRUE(PlayerPrefs::HasKey("Sound"));

    MemoryPreferenceStore other;
    PlayerPrefs::Use(&other);
    EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
    PlayerPrefs::Use(&store);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("Sound"));
    EXPECT_EQ(&PlayerPrefs::Store(), &store);
}

}  // namespace
}  // namespace engine
