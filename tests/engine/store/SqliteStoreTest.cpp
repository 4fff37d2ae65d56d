// SqliteStoreTest.cpp: the stored file: reopening, process kills, damaged files.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/store_sql.h"
#include "tests/support/store_temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

using testing::RunSql;

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    fs::path file = folder / "prefs.db";

    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with("prefs.db.damaged-"))
                out.push_back(entry.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    // A store file that holds what a player's run leaves: the sound on and a save.
    void StoreSoundAndSave() const {
        auto store = SqlitePreferenceStore::Open(file);
        store->SetInt("Sound", 1);
        store->SetString("LastSave", "{\"levels\":[]}");
        EXPECT_TRUE(store->Durable());
    }
};

TEST_F(SqlitePreferenceStoreTest, ReopeningKeepsValuesAndTheirTypes) {
    {
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
        store->SetInt("Sound", 1);
        store->SetString("LastSave", "{\"levels\":[]}");
        store->SetString("Color", "was text");
        store->SetInt("Color", 4);
    }
    auto store = SqlitePreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("Sound"), 1);
    EXPECT_EQ(store->GetString("LastSave"), "{\"levels\":[]}");
    EXPECT_EQ(store->GetInt("Color"), 4);
    EXPECT_EQ(store->GetString("Color"), "");
    store->DeleteAll();
    store.reset();
    EXPECT_FALSE(SqlitePreferenceStore::Open(file)->HasKey("Sound"));
}

TEST_F(SqlitePreferenceStoreTest, CreatesMissingFolders) {
    fs::path deep = folder / "a" / "b" / "prefs.db";
    auto store = SqlitePreferenceStore::Open(deep);
    store->SetInt("Sound", 1);
    EXPECT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    EXPECT_TRUE(fs::is_regular_file(deep));
}

// Two games started at once on a new data folder: the second waits for the first's write lock
// instead of giving up on the file, whether the first is making the table or has made it and
// not yet switched the journal (a switch that SQLite refuses at once while another holds a lock).
TEST_F(SqlitePreferenceStoreTest, ANewStoreOpensWhileAnotherGameHoldsTheWriteLock) {
    const struct {
        const char* what;
        const char* madeByTheOther;
    } cases[] = {
        {"no table yet", ""},
        {"the table made, the journal not yet switched",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
         "('int', 'string')), int_value INTEGER, text_value TEXT) WITHOUT ROWID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // As a game's own connection does: its commit waits for the readers of the store's
        // checks to finish, where without a timeout it would fail and keep its lock.
        sqlite3_busy_timeout(other, 5000);
        ASSERT_EQ(sqlite3_exec(other, c.madeByTheOther, nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        std::thread release([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        LogCapture log;
        auto store = SqlitePreferenceStore::Open(file);
        release.join();
        sqlite3_close(other);
        EXPECT_TRUE(store->Durable());
        EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
        store->SetString("LastSave", "kept");
        store.reset();
        EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetString("LastSave"), "kept");
    }
}

// Two games on one store, each reading a value and writing it back changed: none of the changes
// is lost, and a body that throws leaves the value as it was.
TEST_F(SqlitePreferenceStoreTest, ReadAndWriteBackAtomicallyLosesNoOtherGamesWrite) {
    SqlitePreferenceStore::Open(file)->SetInt("Count", 0);
    constexpr int kEach = 40;
    auto game = [this] {
        auto store = SqlitePreferenceStore::Open(file);
        for (int i = 0; i < kEach; ++i)
            store->Atomically([&] { store->SetInt("Count", store->GetInt("Count") + 1); });
    };
    std::thread first(game), second(game);
    first.join();
    second.join();
    auto store = SqlitePreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("Count"), 2 * kEach);

    EXPECT_THROW(store->Atomically([&] {
        store->SetInt("Count", -1);
        throw InvalidOperationError("stopped half way");
    }),
                 InvalidOperationError);
    EXPECT_EQ(store->GetInt("Count"), 2 * kEach);
    EXPECT_TRUE(store->Durable());
    store->Atomically([&] { store->Atomically([&] { store->SetInt("Count", 7); }); });
    EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("Count"), 7);
}

// The game stores 32-bit integers; a bigger one in the file is damage, not a value to wrap.
TEST_F(SqlitePreferenceStoreTest, AnIntegerBeyond32BitsReadsAsZeroWithAWarning) {
    SqlitePreferenceStore::Open(file)->SetInt("Sound", 1);
    RunSql(file,
           "INSERT INTO prefs VALUES ('Color', 'int', 4294967298, NULL), "
           "('Money', 'int', -2147483649, NULL), ('Low', 'int', -2147483648, NULL)");
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("Color"), 0);
    EXPECT_EQ(store->GetInt("Money"), 0);
    EXPECT_EQ(store->GetInt("Low"), -2147483648);
    EXPECT_EQ(store->GetInt("Sound"), 1);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].text.find("\"Color\" holds 4294967298"), std::string::npos)
        << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(file.string()), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(SqlitePreferenceStore::CopyIntoMemory(file)->GetInt("Color"), 0);
}

TEST_F(SqlitePreferenceStoreTest, EverySetSurvivesAProcessKilledWithoutCleanUp) {
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = SqlitePreferenceStore::Open(file);
        store->SetInt("Sound", 1);
        store->SetString("LastSave", "saved");
        store->SetInt("Money", 115);
        store->SetInt("Money", 100);
        store.release();  // no destructor, no close: the process just ends
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    auto store = SqlitePreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("Sound"), 1);
    EXPECT_EQ(store->GetString("LastSave"), "saved");
    EXPECT_EQ(store->GetInt("Money"), 100);
}

// A store of a few pages whose bytes are then changed by `spoil`.
void SpoilAStore(const fs::path& file, void (*spoil)(std::string& bytes)) {
    {
        auto store = SqlitePreferenceStore::Open(file);
        for (int i = 0; i < 200; ++i)
            store->SetString("key" + std::to_string(i), std::string(100, 'v'));
        store->SetString("key1", "short");  // leaves free pages behind
    }
    std::string bytes = testing::ReadFile(file);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    spoil(bytes);
    testing::WriteFile(file, bytes);
}

// Table pages overwritten: reading the file fails.
void CorruptPages(const fs::path& file) {
    SpoilAStore(file, [](std::string& bytes) {
        for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
    });
}

// The header's count of free pages one too high: every page reads, only the check sees it.
void MiscountFreePages(const fs::path& file) {
    SpoilAStore(file, [](std::string& bytes) { bytes[39] = static_cast<char>(bytes[39] + 1); });
}

struct DamageCase {
    const char* name;
    void (*make)(const fs::path& file);
    const char* logged;  // a fragment the error line must hold, saying what is wrong
    const char* key1;    // what the fresh store holds under "key1": what could be read
};

const DamageCase kDamageCases[] = {
    {"garbage",
     [](const fs::path& f) { testing::WriteFile(f, "this is not a preference file at all"); },
     "not a database", ""},
    {"a few bytes", [](const fs::path& f) { testing::WriteFile(f, "x"); }, "not a database", ""},
    {"wrong columns",
     [](const fs::path& f) { RunSql(f, "CREATE TABLE prefs (name TEXT, value TEXT)"); },
     "wrong schema", ""},
    {"someone else's tables",
     [](const fs::path& f) { RunSql(f, "CREATE TABLE scores (n INTEGER)"); }, "wrong schema", ""},
    // Each set would add a row and every read find the first: the newest row is the value.
    {"the right columns, no primary key",
     [](const fs::path& f) {
         RunSql(f,
                "CREATE TABLE prefs (key, kind, int_value, text_value); INSERT INTO prefs VALUES "
                "('key1', 'string', NULL, 'old'), ('key1', 'string', NULL, 'new'), "
                "('odd', 'float', NULL, NULL)");
     },
     "wrong schema", "new"},
    {"the kinds unchecked",
     [](const fs::path& f) {
         RunSql(f,
                "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, int_value "
                "INTEGER, text_value TEXT) WITHOUT ROWID; INSERT INTO prefs VALUES ('key1', "
                "'string', NULL, 'kept')");
     },
     "wrong schema", "kept"},
    {"corrupt pages", CorruptPages, "malformed", ""},
    {"free page count", MiscountFreePages, "integrity check", "short"},
};

TEST_F(SqlitePreferenceStoreTest, ADamagedFileIsMovedAsideAndAFreshStoreHoldsWhatCouldBeRead) {
    for (const DamageCase& damage : kDamageCases) {
        SCOPED_TRACE(damage.name);
        for (const fs::path& old : AsideFiles()) fs::remove(old);
        fs::remove(file);
        damage.make(file);
        const std::string oldBytes = testing::ReadFile(file);

        LogCapture log;
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
        EXPECT_TRUE(store->Durable());
        EXPECT_EQ(store->GetString("key1"), damage.key1);
        EXPECT_FALSE(store->HasKey("odd")) << "a row of no kind the game writes";
        store->SetInt("Sound", 1);

        std::vector<fs::path> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(testing::ReadFile(aside[0]), oldBytes);
        ASSERT_EQ(log.Lines().size(), 1u);
        const LogLine& line = log.Lines()[0];
        EXPECT_EQ(line.level, LogLevel::Error);
        EXPECT_NE(line.text.find(file.string()), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(aside[0].string()), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(damage.logged), std::string::npos) << line.text;

        store.reset();
        LogCapture quiet;
        store = SqlitePreferenceStore::Open(file);
        EXPECT_EQ(store->GetInt("Sound"), 1);
        EXPECT_EQ(store->GetString("key1"), damage.key1);
        EXPECT_TRUE(quiet.Lines().empty()) << quiet.Lines()[0].text;
        EXPECT_EQ(AsideFiles().size(), 1u);
    }
}

// Too large for the integrity check at the start: the damage shows when a read reaches it, and
// is handled there as it would have been at the start.
TEST_F(SqlitePreferenceStoreTest, DamageFoundInUseIsMovedAsideAndTheReadAnsweredFromAFreshStore) {
    {
        auto store = SqlitePreferenceStore::Open(file);
        store->SetInt("Sound", 1);
        store->SetString("LastSave", std::string(300 << 10, 'v'));
    }
    std::string bytes = testing::ReadFile(file);
    ASSERT_GT(bytes.size(), 300u << 10);
    // The first overflow page of the long text now points past the end of the file.
    for (size_t i = 2 * 4096; i < 2 * 4096 + 4; ++i) bytes[i] = '\x7f';
    testing::WriteFile(file, bytes);

    LogCapture log;
    auto store = SqlitePreferenceStore::Open(file);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
    EXPECT_EQ(store->GetString("LastSave"), "");
    EXPECT_EQ(store->GetInt("Sound"), 1) << "read from the other end of the table";
    EXPECT_TRUE(store->Durable());
    ASSERT_EQ(AsideFiles().size(), 1u);
    EXPECT_EQ(testing::ReadFile(AsideFiles()[0]), bytes);
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].text;
    EXPECT_NE(line.find("preference file \"" + file.string() + "\" is damaged"), std::string::npos)
        << line;
    EXPECT_NE(line.find("GetString(\"LastSave\")"), std::string::npos) << line;
    store->SetString("LastSave", "won");
    store.reset();
    store = SqlitePreferenceStore::Open(file);
    EXPECT_EQ(store->GetString("LastSave"), "won");
    EXPECT_EQ(store->GetInt("Sound"), 1);
}

TEST_F(SqlitePreferenceStoreTest, AnEarlierAsideFileIsNeverOverwritten) {
    LogCapture log;
    testing::WriteFile(file, "first damaged file");
    SqlitePreferenceStore::Open(file);
    testing::WriteFile(file, "second damaged file");
    SqlitePreferenceStore::Open(file);

    std::vector<std::string> contents;
    for (const fs::path& aside : AsideFiles()) contents.push_back(testing::ReadFile(aside));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damaged file", "second damaged file"}));
}

TEST_F(SqlitePreferenceStoreTest, AReadOnlyFileIsReadIntoMemoryWithOneErrorAndLeftAsItWas) {
    StoreSoundAndSave();
    testing::MarkSqliteReadOnly(file);
    const std::string before = testing::ReadFile(file);
    LogCapture log;
    auto store = SqlitePreferenceStore::Open(file);
    EXPECT_FALSE(store->Durable());
    EXPECT_EQ(store->GetInt("Sound"), 1);
    EXPECT_EQ(store->GetString("LastSave"), "{\"levels\":[]}");
    store->SetString("LastSave", "won in memory");  // the game plays on; nothing is thrown
    EXPECT_EQ(store->GetString("LastSave"), "won in memory");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(file.string() + "\" is read-only"), std::string::npos)
        << log.Lines()[0].text;
    store.reset();
    EXPECT_EQ(testing::ReadFile(file), before);
    EXPECT_TRUE(AsideFiles().empty()) << "a read-only file is not damaged";
}

// A data folder that cannot be written still holds the player's progress: the run starts with it.
TEST_F(SqlitePreferenceStoreTest, ACopyInMemoryStartsWithTheStoredValuesAndLeavesTheFileAlone) {
    StoreSoundAndSave();
    const std::string before = testing::ReadFile(file);
    LogCapture log;
    auto copy = SqlitePreferenceStore::CopyIntoMemory(file);
    EXPECT_FALSE(copy->Durable());
    EXPECT_EQ(copy->GetInt("Sound"), 1);
    EXPECT_EQ(copy->GetString("LastSave"), "{\"levels\":[]}");
    copy->SetString("LastSave", "won in memory");
    EXPECT_EQ(copy->GetString("LastSave"), "won in memory");
    EXPECT_TRUE(log.Lines().empty()) << "the caller has said why it is a copy";
    EXPECT_EQ(testing::ReadFile(file), before);

    // No file yet, or one that is not a store: an empty copy, and a line for the second.
    EXPECT_FALSE(SqlitePreferenceStore::CopyIntoMemory(folder / "none.db")->HasKey("Sound"));
    EXPECT_FALSE(fs::exists(folder / "none.db"));
    testing::WriteFile(folder / "junk.db", "not a store");
    EXPECT_FALSE(SqlitePreferenceStore::CopyIntoMemory(folder / "junk.db")->HasKey("Sound"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("junk.db"), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(testing::ReadFile(folder / "junk.db"), "not a store");
}

TEST_F(SqlitePreferenceStoreTest, AnUnusablePathKeepsTheRunInMemoryWithAnError) {
    testing::WriteFile(folder / "plain-file", "not a folder");
    fs::create_directory(folder / "a-folder");
    for (const fs::path& target :
         {folder / "plain-file" / "sub" / "prefs.db", folder / "a-folder"}) {
        SCOPED_TRACE(target.string());
        LogCapture log;
        auto store = SqlitePreferenceStore::Open(target);
        EXPECT_FALSE(store->Durable());
        store->SetInt("Sound", 1);
        EXPECT_EQ(store->GetInt("Sound"), 1);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(target.string()), std::string::npos)
            << log.Lines()[0].text;
    }
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_TRUE(fs::is_directory(folder / "a-folder"));
}

}  // namespace
}  // namespace engine
