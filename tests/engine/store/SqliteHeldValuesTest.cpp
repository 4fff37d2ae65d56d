// SqliteHeldValuesTest.cpp: a store file that cannot take a set (another program keeps its lock,
// the disk is full): the run goes on with every value in memory, and the file gets them once it
// can.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "game/level/LevelsDBController.h"
#include "tests/support/store_sql.h"
#include "tests/support/store_temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

using testing::RunSql;

// Refuses every write as a full disk would, until removed.
constexpr const char* kFull =
    "CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN "
    "SELECT RAISE(ABORT, 'database or disk is full'); END; "
    "CREATE TRIGGER full_delete BEFORE DELETE ON prefs BEGIN "
    "SELECT RAISE(ABORT, 'database or disk is full'); END;";
constexpr const char* kRoomAgain = "DROP TRIGGER full; DROP TRIGGER full_delete";

/// Another program's connection, holding the write lock from Lock() until Release().
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~OtherProgram() { sqlite3_close(db_); }
    void Lock() { Run("BEGIN IMMEDIATE"); }
    void Release() { Run("COMMIT"); }
    void Run(const char* sql) {
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

class HeldStore : public ::testing::Test {
protected:
    HeldStore() {
        auto store = SqlitePreferenceStore::Open(file);
        store->SetInt("Sound", 1);
        store->SetString("LastSave", "before");
    }
    std::unique_ptr<PreferenceStore> Reopened() const {
        LogCapture quiet;
        return SqlitePreferenceStore::Open(file);
    }

    testing::TempFolder folder;
    fs::path file = folder / "prefs.db";
};

TEST_F(HeldStore, ASetTheFileRefusesIsHeldWithEveryValueAndSavedAtTheNextSetThatItTakes) {
    auto store = SqlitePreferenceStore::Open(file);
    RunSql(file, kFull);
    LogCapture log;
    store->SetString("LastSave", "won");  // nothing thrown: the game plays on
    EXPECT_FALSE(store->Durable());
    EXPECT_EQ(store->GetString("LastSave"), "won");
    EXPECT_EQ(store->GetInt("Sound"), 1) << "the values the file had";
    store->SetInt("Money", 92);
    store->DeleteAll();
    store->SetInt("Color", 5);
    EXPECT_FALSE(store->HasKey("Sound"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(file.string()), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("disk is full"), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(Reopened()->GetString("LastSave"), "before") << "the file is as it was";

    RunSql(file, kRoomAgain);
    store->SetInt("Vibration", 1);
    EXPECT_TRUE(store->Durable());
    auto stored = Reopened();
    EXPECT_FALSE(stored->HasKey("Sound")) << "cleared while held";
    EXPECT_FALSE(stored->HasKey("LastSave"));
    EXPECT_EQ(stored->GetInt("Color"), 5);
    EXPECT_EQ(stored->GetInt("Vibration"), 1);
}

// A save is a read, a merge and a write in one transaction; when the file fails its write, what
// the transaction set before is held with it, and the rest of the body runs on memory.
TEST_F(HeldStore, WhatATransactionSetBeforeTheFileFailedIsHeldWithIt) {
    auto store = SqlitePreferenceStore::Open(file);
    RunSql(file,
           "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'LastSave' BEGIN "
           "SELECT RAISE(ABORT, 'database or disk is full'); END;");
    LogCapture log;
    store->Atomically([&] {
        store->SetInt("Coins", 3);
        store->SetString("LastSave", store->GetString("LastSave") + ", won");
        store->SetInt("Stars", store->GetInt("Coins"));
    });
    EXPECT_FALSE(store->Durable());
    EXPECT_EQ(store->GetInt("Coins"), 3);
    EXPECT_EQ(store->GetString("LastSave"), "before, won");
    EXPECT_EQ(store->GetInt("Stars"), 3);
    EXPECT_FALSE(Reopened()->HasKey("Coins")) << "the transaction was rolled back in the file";

    RunSql(file, "DROP TRIGGER full");
    store->Atomically([&] { store->SetInt("Coins", store->GetInt("Coins") + 1); });
    EXPECT_TRUE(store->Durable());
    auto stored = Reopened();
    EXPECT_EQ(stored->GetInt("Coins"), 4);
    EXPECT_EQ(stored->GetString("LastSave"), "before, won");
    EXPECT_EQ(stored->GetInt("Stars"), 3);
}

// Another program holds the lock past the wait when the game starts: the run starts with the
// stored values (not with nothing) and saves once the lock is gone.
TEST_F(HeldStore, AStoreLockedAtTheStartStartsWithItsValuesAndSavesOnceTheLockGoes) {
    OtherProgram other(file);
    other.Lock();
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(file);
    EXPECT_FALSE(store->Durable());
    EXPECT_EQ(store->GetInt("Sound"), 1);
    EXPECT_EQ(store->GetString("LastSave"), "before");
    store->SetString("LastSave", "won while locked");
    EXPECT_FALSE(store->Durable());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("locked"), std::string::npos) << log.Lines()[0].text;

    other.Release();
    store->SetInt("Money", 92);
    EXPECT_TRUE(store->Durable());
    auto stored = Reopened();
    EXPECT_EQ(stored->GetString("LastSave"), "won while locked");
    EXPECT_EQ(stored->GetInt("Money"), 92);
    EXPECT_EQ(stored->GetInt("Sound"), 1);
}

// Progress that another game saved while this run's was held is merged, not overwritten.
TEST_F(HeldStore, AHeldMergedTextIsMergedWithWhatAnotherGameSavedMeanwhile) {
    auto store = SqlitePreferenceStore::Open(file);
    OtherProgram other(file);
    other.Lock();
    LogCapture log;
    const MergeRule both = [](const std::string& stored, const std::string& mine) {
        return stored + " + " + mine;
    };
    store->SetMerged("LastSave", "mine", both);
    store->SetInt("Sound", 0);
    EXPECT_FALSE(store->Durable());
    other.Run("INSERT OR REPLACE INTO prefs VALUES ('LastSave', 'string', NULL, 'theirs')");
    other.Run("INSERT OR REPLACE INTO prefs VALUES ('Sound', 'int', 1, NULL)");
    other.Release();

    store->SetInt("Color", 2);
    EXPECT_TRUE(store->Durable());
    auto stored = Reopened();
    EXPECT_EQ(stored->GetString("LastSave"), "theirs + mine");
    EXPECT_EQ(stored->GetInt("Sound"), 0) << "a plain value: this run's set is the later";
    EXPECT_EQ(stored->GetInt("Color"), 2);
}

// The game's own saves carry their merge: a win held while another program kept the lock joins
// the wins another game saved meanwhile, and a worse result lowers nothing.
TEST_F(HeldStore, AWinHeldWhileLockedJoinsTheWinsAnotherGameSavedMeanwhile) {
    using slipway::LevelsDB;
    using slipway::LevelsDBController;
    auto store = SqlitePreferenceStore::Open(file);
    PlayerPrefs::Use(store.get());
    LevelsDB db;
    db.levels = {{1, false, false, 0}, {2, false, true, 0}, {3, false, true, 0}};
    OtherProgram other(file);
    other.Lock();
    LogCapture log;
    LevelsDBController::CompleteLevel(0, 2, db);
    EXPECT_FALSE(store->Durable());
    other.Run(
        "INSERT OR REPLACE INTO prefs VALUES ('LastSave', 'string', NULL, '{\"levels\":["
        "{\"index\":1,\"isComplete\":true,\"isLocked\":false,\"stars\":3},"
        "{\"index\":2,\"isComplete\":true,\"isLocked\":false,\"stars\":1}]}')");
    other.Release();
    store->SetInt("Sound", 1);
    EXPECT_TRUE(store->Durable());
    PlayerPrefs::Use(nullptr);
    EXPECT_EQ(Reopened()->GetString("LastSave"),
              "{\"levels\":[{\"index\":1,\"isComplete\":true,\"isLocked\":false,\"stars\":3},"
              "{\"index\":2,\"isComplete\":true,\"isLocked\":false,\"stars\":1},"
              "{\"index\":3,\"isComplete\":false,\"isLocked\":true,\"stars\":0}]}");
}

// The end of a run gives the file a last chance, waiting for a lock as a set does; what it
// still cannot take is said to be lost.
TEST_F(HeldStore, TheEndOfARunSavesWhatIsHeldOrSaysWhatIsLost) {
    {
        auto store = SqlitePreferenceStore::Open(file);
        OtherProgram other(file);
        other.Lock();
        LogCapture log;
        store->SetString("LastSave", "won");
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            other.Release();
        });
        store->Flush();
        release.join();
        EXPECT_TRUE(store->Durable());
    }
    EXPECT_EQ(Reopened()->GetString("LastSave"), "won");

    LogCapture log;
    {
        auto store = SqlitePreferenceStore::Open(file);
        RunSql(file, kFull);
        store->SetString("LastSave", "won again");
        store->SetInt("Money", 69);
    }
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[1].text.find("what this run changed (2 values set) could not be saved"),
              std::string::npos)
        << log.Lines()[1].text;
    EXPECT_EQ(Reopened()->GetString("LastSave"), "won");
}

}  // namespace
}  // namespace engine
