// PPTest.cpp: the stored key names, and PP's flags and date-times in the store.
#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <string>

#include "engine/core/Errors.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "game/core/PP.h"
#include "game/core/PPKeys.h"
#include "game/core/PlayerPrefsKeys.h"
#include "tests/support/in_use.h"

namespace slipway {
namespace {

using namespace std::chrono_literals;

// Guards what the game keeps in the preference store: the exact key texts, and the forms in which
// PP writes and reads flags and date-times. PP's functions take no store, so the fixture puts a
// fresh in-memory one in use for each test. The tests write through PP and look at the raw value,
// or plant a raw value and read it through PP, so an error made alike in both directions still
// shows.
TEST(PreferenceKeys, NameTheStoredValuesExactly) {
    // Stored data on players' devices uses these texts: a changed letter loses it.
    const std::pair<const char*, const char*> keys[] = {
        {PlayerPrefsKeys::LEVEL, "Level"},
        {PlayerPrefsKeys::COINS, "Coins"},
        {PlayerPrefsKeys::MONEY, "Money"},
        {PlayerPrefsKeys::COLOR, "Color"},
        {PlayerPrefsKeys::OPENEDCOLORS, "OpenedColors"},
        {PlayerPrefsKeys::SOUND, "Sound"},
        {PlayerPrefsKeys::VIBRATION, "Vibration"},
        {PlayerPrefsKeys::SAVEDDATA, "SavedData"},
        {PPKeys::PLAYER, "Player"},
        {PPKeys::LAST_ENERGY_RELOADING_TIME, "LastEnergyReloadingTime"},
        {PPKeys::SETTINGS_MUSIC, "SettingsMusic"},
        {PPKeys::SETTINGS_NOTIFICATION, "SettingsNotification"},
        {PPKeys::MINIGAME_TUTORIAL, "MiniGameTutorial"},
        {PPKeys::MINIGAME_TUTORIAL_ODD, "MiniGameTutorial_ODD"},
        {PPKeys::QUEST_TUTORIAL, "QuestTutorial"},
        {PPKeys::SOUND_MUSIC_SEGMENT, "SoundMusicSegment"},
        {PPKeys::SOUND_MUSIC_MOOD, "SoundMusicMood"},
        {PPKeys::SOUND_AMBIENCE, "SoundAmbient"},
        {PPKeys::SOUND_SNAPSHOT, "SoundSnapshot"},
    };
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two const char* would compare addresses.
    for (auto [constant, text] : keys) EXPECT_STREQ(constant, text);
}

class PPTest : public ::testing::Test {
protected:
    engine::MemoryPreferenceStore store;
    // Declared after store, because members are built in order and destroyed in reverse: the store
    // is there before this takes it and outlives it.
    testing::StoreInUse storeInUse{store};
};

TEST_F(PPTest, FlagsAreStoredAsOneAndZeroAndOnlyOneReadsAsTrue) {
    EXPECT_FALSE(PP::GetBool("Flag"));
    PP::SetBool("Flag", true);
    EXPECT_EQ(store.GetInt("Flag"), 1);
    EXPECT_TRUE(PP::GetBool("Flag"));
    PP::SetBool("Flag", false);
    EXPECT_EQ(store.GetInt("Flag"), 0);
    // False is written as 0, not by deleting the key.
    EXPECT_TRUE(store.HasKey("Flag"));
    EXPECT_FALSE(PP::GetBool("Flag"));
    // A reader that tested for "not zero" would take all of these as true.
    for (int32_t other : {2, -1, 5, INT32_MIN}) {
        store.SetInt("Flag", other);
        EXPECT_FALSE(PP::GetBool("Flag")) << other;
    }
    store.SetString("Flag", "1");
    EXPECT_FALSE(PP::GetBool("Flag")) << "a text is not the integer 1";
}

TEST_F(PPTest, DateTimeIsStoredAsLocalTextAndReadsBackToTheSecond) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so March is 2.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;  // March
    local.tm_mday = 7;
    local.tm_hour = 21;
    local.tm_min = 5;
    local.tm_sec = 3;
    // A negative value makes mktime work out for itself whether daylight saving time applies on
    // that date.
    local.tm_isdst = -1;
    // The extra 750 ms show that the fraction is cut, not rounded: 21:05:03.750 is stored as
    // 21:05:03, where rounding would give 21:05:04.
    const auto fixed = std::chrono::system_clock::from_time_t(std::mktime(&local)) + 750ms;
    PP::SetDateTime(PPKeys::LAST_ENERGY_RELOADING_TIME, fixed);
    EXPECT_EQ(store.GetString("LastEnergyReloadingTime"), "03/07/2026 21:05:03");
    EXPECT_EQ(PP::GetDateTime("LastEnergyReloadingTime"),
              std::chrono::floor<std::chrono::seconds>(fixed));

    const auto now = std::chrono::system_clock::now();
    PP::SetDateTime("Now", now);
    // The clock's value is not known beforehand, so only the shape of the text is checked.
    EXPECT_TRUE(
        std::regex_match(store.GetString("Now"), std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
        << store.GetString("Now");
    EXPECT_EQ(PP::GetDateTime("Now"), std::chrono::floor<std::chrono::seconds>(now));
}

TEST_F(PPTest, AMissingDateTimeReadsAsNow) {
    // The fallback reads the clock itself, so its result can only be bracketed between two
    // readings.
    const auto before = std::chrono::system_clock::now();
    const auto read = PP::GetDateTime("Missing");
    const auto after = std::chrono::system_clock::now();
    EXPECT_LE(before, read);
    EXPECT_LE(read, after);
    EXPECT_FALSE(store.HasKey("Missing")) << "reading must not write";
}

TEST_F(PPTest, TextThatIsNoDateTimeIsAParseError) {
    // The key exists, so the fallback to the current time does not apply. Among the cases are
    // year-first order, month 13, a February 30, hour 25 and extra text after a complete
    // date-time.
    for (const char* text :
         {"", "yesterday", "2026-03-07 21:05:03", "13/07/2026 21:05:03", "02/30/2026 10:00:00",
          "03/07/2026 25:00:00", "03/07/2026 21:05:03 PM"}) {
        store.SetString("When", text);
        EXPECT_THROW(PP::GetDateTime("When"), engine::ParseError) << '"' << text << '"';
    }
    store.SetInt("When", 5);  // an integer reads as the empty text
    EXPECT_THROW(PP::GetDateTime("When"), engine::ParseError);
}

}  // namespace
}  // namespace slipway
