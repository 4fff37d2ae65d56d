// PreferenceStoreTest.cpp: the behaviour every preference store shares, memory and file.
#include <gtest/gtest.h>

#include <climits>

#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/store_temp_folder.h"

namespace engine {
namespace {

// Runs one set of tests against both the memory store and the SQLite store, so the two must answer
// alike. Each test gets a new fixture, whose maker builds an empty store that the test then uses
// only through PreferenceStore. The cases cover defaults, exact values, replacement across types,
// key comparison and clearing, all within one open store.
struct MemoryStoreMaker {
    std::unique_ptr<PreferenceStore> Make() { return std::make_unique<MemoryPreferenceStore>(); }
};

struct SqliteStoreMaker {
    testing::TempFolder folder;
    std::unique_ptr<PreferenceStore> Make() {
        return SqlitePreferenceStore::Open(folder / "prefs.db");
    }
};

template <class Maker>
class PreferenceStoreTest : public ::testing::Test {
protected:
    Maker maker;
    // Must stay after maker: members are initialised in order and destroyed in reverse, so the
    // temp folder exists before the file is opened and outlasts the store.
    std::unique_ptr<PreferenceStore> store = maker.Make();
};

using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
TYPED_TEST_SUITE(PreferenceStoreTest, StoreMakers);

TYPED_TEST(PreferenceStoreTest, MissingKeysReadAsDefaults) {
    EXPECT_EQ(this->store->GetInt("Coins"), 0);
    EXPECT_EQ(this->store->GetString("LastSave"), "");
    EXPECT_FALSE(this->store->HasKey("Coins"));
}

TYPED_TEST(PreferenceStoreTest, ValuesReadBackExactly) {
    using namespace std::string_literals;
    // The s suffix takes the literal's full length; built from a plain const char*, the string
    // would end at the \0 and the nul would go untested.
    const std::string awkward = "line\nbreak, \"quote\", nul \0 inside, caf\xc3\xa9"s;
    const std::string big(100000, 'x');
    this->store->SetInt("min", INT32_MIN);
    this->store->SetInt("max", INT32_MAX);
    this->store->SetString("awkward", awkward);
    this->store->SetString("big", big);
    this->store->SetString("empty", "");
    EXPECT_EQ(this->store->GetInt("min"), INT32_MIN);
    EXPECT_EQ(this->store->GetInt("max"), INT32_MAX);
    EXPECT_EQ(this->store->GetString("awkward"), awkward);
    EXPECT_EQ(this->store->GetString("big"), big);
    EXPECT_TRUE(this->store->HasKey("empty"));  // an empty string is still a value
}

TYPED_TEST(PreferenceStoreTest, WritingReplacesTheValueAndItsType) {
    this->store->SetString("Sound", "on");
    this->store->SetInt("Sound", 5);
    EXPECT_EQ(this->store->GetInt("Sound"), 5);
    // The int took the place of the text, so reading the key as a string gives the default,
    // neither "on" nor "5".
    EXPECT_EQ(this->store->GetString("Sound"), "");

    this->store->SetInt("Color", 3);
    this->store->SetString("Color", "3");
    // The text "3" is not converted to a number: the int read gives 0.
    EXPECT_EQ(this->store->GetInt("Color"), 0);
    EXPECT_EQ(this->store->GetString("Color"), "3");

    this->store->SetInt("Money", 115);
    this->store->SetInt("Money", 15);
    EXPECT_EQ(this->store->GetInt("Money"), 15);
}

TYPED_TEST(PreferenceStoreTest, KeysCompareExactly) {
    this->store->SetInt("Sound", 1);
    for (const char* other : {"sound", "SOUND", "Sound ", " Sound", "Soun", ""}) {
        EXPECT_FALSE(this->store->HasKey(other)) << '"' << other << '"';
        EXPECT_EQ(this->store->GetInt(other), 0) << '"' << other << '"';
    }
    this->store->SetInt("", 7);  // the empty key is a key like any other
    EXPECT_EQ(this->store->GetInt(""), 7);
    EXPECT_EQ(this->store->GetInt("Sound"), 1);
}

TYPED_TEST(PreferenceStoreTest, DeleteAllRemovesEveryKeyAndTheStoreGoesOn) {
    this->store->SetInt("Sound", 1);
    this->store->SetString("LastSave", "{}");
    this->store->DeleteAll();
    EXPECT_FALSE(this->store->HasKey("Sound"));
    EXPECT_FALSE(this->store->HasKey("LastSave"));
    EXPECT_EQ(this->store->GetString("LastSave"), "");
    this->store->DeleteAll();  // on an empty store too
    // Sets 2, not the earlier 1, so a value left from before the clearing could not pass.
    this->store->SetInt("Sound", 2);
    EXPECT_EQ(this->store->GetInt("Sound"), 2);
}

}  // namespace
}  // namespace engine
