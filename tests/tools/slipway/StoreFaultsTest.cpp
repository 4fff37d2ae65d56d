// StoreFaultsTest.cpp: the real binary on a store in trouble: many games starting at once,
// a lock another program keeps, a table not made as the game makes it, damage found in use and
// a disk that fills during the run. Whatever happens, no win is lost.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_sql.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {
namespace fs = std::filesystem;

using testing::ProgramRun;
using testing::RunCommand;
using testing::RunProgram;

const std::string kBinary = std::string(SLIPWAY_BINARY_DIR) + "/slipway";
const std::string kFixtures = std::string(SLIPWAY_SOURCE_DIR) + "/tests/fixtures/";

// Three-star moves for the first eight levels of the game's pack.
const char* const kWins[] = {"up,right",
                             "down,up,right,down,right",
                             "right,down,left,up,left",
                             "down,up,left,down,right,down",
                             "up,right,left,down,right,left,up",
                             "down,right,up,left,down,up,right",
                             "down,left,up,right,down,up,left",
                             "right,down,right,up,right,down,left,right,up"};

// The text stored under `key`, read as another program would; "" when there is none.
std::string StoredText(const fs::path& file, const char* key) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, "SELECT text_value FROM prefs WHERE key = ?1", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(row) == SQLITE_ROW && sqlite3_column_text(row, 0))
            text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    return text;
}

// The stars of each level in a stored "LastSave" text, -1 for a level not complete.
std::vector<int> Stars(const std::string& lastSave) {
    std::vector<int> stars;
    const auto saved = engine::TryParseJson(lastSave);
    if (!saved || !saved->contains("levels")) return stars;
    for (const auto& level : (*saved)["levels"])
        stars.push_back(level["isComplete"].get<bool>() ? level["stars"].get<int>() : -1);
    return stars;
}

std::vector<int> StoredStars(const fs::path& data) {
    return Stars(StoredText(data / "prefs.sqlite3", "LastSave"));
}

int Rounds() {
    const char* text = std::getenv("SLIPWAY_CROWD_ROUNDS");
    return text ? std::atoi(text) : 30;
}

// Eight games on one new data folder at once, each winning its own level: one used to lose the
// race for the journal switch and keep nothing. `./do soak` runs many more rounds.
TEST(StoreFaults, EightGamesStartedAtOnceOnANewFolderKeepEveryWin) {
    for (int round = 0; round < Rounds(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        engine::testing::TempFolder data;
        std::string command;
        for (int level = 1; level <= 8; ++level)
            command += "(" + kBinary + " play --level " + std::to_string(level) + " --moves " +
                       kWins[level - 1] + " --data-dir " + data.Path().string() +
                       " >/dev/null 2>&1; echo exit $?) & ";
        const ProgramRun run = RunCommand(command + "wait");
        std::string exits = run.out;
        for (int game = 0; game < 8; ++game) {
            const size_t at = exits.find("exit 0");
            if (at == std::string::npos) break;
            exits.erase(at, 6);
        }
        EXPECT_EQ(exits.find("exit"), std::string::npos) << run.out;
        const std::vector<int> stars = StoredStars(data.Path());
        ASSERT_GE(stars.size(), 8u);
        for (int level = 1; level <= 8; ++level) EXPECT_EQ(stars[level - 1], 3) << level;
    }
}

/// A program's run whose output is read as it comes: `onLine` sees each line first.
template <class OnLine>
ProgramRun Watched(const std::string& command, OnLine onLine) {
    ProgramRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char line[8192];
    while (std::fgets(line, sizeof line, pipe)) {
        onLine(std::string(line));
        run.out += line;
    }
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Another program holds the write lock as the game starts: the game plays on what is stored, and
// its win is saved once the lock is let go.
TEST(StoreFaults, AStoreLockedAtTheStartPlaysOnItsProgressAndSavesTheWinOnceReleased) {
    engine::testing::TempFolder data;
    const std::string dataDir = " --data-dir " + data.Path().string();
    ASSERT_EQ(
        RunProgram("slipway", std::string("play --level 1 --moves ") + kWins[0] + dataDir).code, 0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite3").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    bool released = false;
    const ProgramRun run = Watched(
        kBinary + " play --report --level 2 --moves " + kWins[1] + dataDir,
        [&](const std::string& line) {
            if (released || line.find("cannot be written now") == std::string::npos) return;
            released = sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        });
    sqlite3_close(other);
    EXPECT_TRUE(released) << run.out;
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string report = run.out.substr(run.out.find('{'));
    const auto json = engine::TryParseJson(report);
    ASSERT_TRUE(json) << run.out;
    EXPECT_EQ((*json)["saved"], true) << run.out;
    EXPECT_EQ(Stars((*json)["lastSave"].get<std::string>()).at(0), 3) << "played on the stored";
    const std::vector<int> stored = StoredStars(data.Path());
    ASSERT_GE(stored.size(), 2u);
    EXPECT_EQ(stored[0], 3);
    EXPECT_EQ(stored[1], 3);
}

// A table with the game's column names but no primary key: every save added a row and the next
// run read the oldest. It is damage: moved aside, its values read, a fresh store made.
TEST(StoreFaults, ATableWithoutItsPrimaryKeyIsReplacedAndTheBetterWinIsKept) {
    engine::testing::TempFolder data;
    const fs::path file = data / "prefs.sqlite3";
    engine::testing::RunSql(file,
                            "CREATE TABLE prefs(key, kind, int_value, text_value); INSERT INTO "
                            "prefs VALUES ('LastSave', 'string', NULL, '{\"levels\":[{\"index\":1,"
                            "\"isComplete\":true,\"isLocked\":false,\"stars\":1}]}')");
    const std::string play = "play --assets " + kFixtures + "progress-assets --data-dir " +
                             data.Path().string() + " --level ";
    const ProgramRun first = RunProgram("slipway", play + "1 --moves down,up,left,right");
    EXPECT_EQ(first.code, 0) << first.out;
    EXPECT_NE(first.out.find("wrong schema"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("moved it to"), std::string::npos) << first.out;
    const ProgramRun second = RunProgram("slipway", play + "3 --moves right,right");
    EXPECT_EQ(second.code, 0) << second.out;
    EXPECT_EQ(second.out.find("error"), std::string::npos) << second.out;
    EXPECT_EQ(StoredStars(data.Path()), (std::vector<int>{3, -1, 3}));
}

// Too big for the check at the start: the damage shows at the first read, in play. It is the
// store's fault, not the level's, and the game plays on with a fresh store.
TEST(StoreFaults, ALargeStoreDamagedInUseIsReplacedAndTheLevelStillPlays) {
    engine::testing::TempFolder data;
    const fs::path file = data / "prefs.sqlite3";
    const std::string dataDir = " --data-dir " + data.Path().string();
    ASSERT_EQ(RunProgram("slipway", "--headless --frames 2" + dataDir).code, 0);
    std::string records;
    for (int i = 1; i <= 5000; ++i)
        records += std::string(i > 1 ? "," : "") + "{\"index\":" + std::to_string(i) +
                   ",\"isComplete\":false,\"isLocked\":true,\"stars\":0}";
    const std::string save =
        "INSERT OR REPLACE INTO prefs VALUES ('LastSave', 'string', NULL, "
        "'{\"levels\":[" +
        records + "]}')";
    engine::testing::RunSql(file, save.c_str());
    std::string bytes = engine::testing::ReadFile(file);
    ASSERT_GT(bytes.size(), 256u << 10);
    bytes[4096] = '\x00';  // the type byte of the table's first page
    engine::testing::WriteFile(file, bytes);

    const ProgramRun run =
        RunProgram("slipway", std::string("play --report --level 1 --moves ") + kWins[0] + dataDir);
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("\"outcome\":\"won\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("preference file \"" + file.string() + "\" is damaged"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("did not load"), std::string::npos) << run.out;
    EXPECT_EQ(StoredStars(data.Path()).at(0), 3);
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(data.Path()))
        aside += entry.path().filename().string().starts_with("prefs.sqlite3.damaged-");
    EXPECT_EQ(aside, 1);
}

// The disk fills once the game runs (a trigger refuses every write, as a full disk would): the
// screens still do what the player asks, on the run's values in memory.
TEST(StoreFaults, AFullDiskLeavesTheShopTheSoundSwitchAndClearWorking) {
    const struct {
        const char* what;
        const char* scene;
        const char* steps;
        const char* failedStep;  // a step that must fail: the tap of what the player put away
        const char* endScene;
    } cases[] = {
        {"the bought colour opens", "Shop",
         R"({"wait": 0.5}, {"tap": "ShopCanvas/Balls/Color5"}, {"wait": 0.2},
            {"tap": "SaveNotice/Strip/Message"}, {"tap": "ShopCanvas/Balls/Color5/Closed"})",
         "4", "Shop"},
        {"the sound switch switches", "Settings",
         R"({"wait": 0.5}, {"tap": "SettingsCanvas/Sound/SoundOff"}, {"wait": 0.2},
            {"tap": "SettingsCanvas/Sound/SoundOff"})",
         "3", "Settings"},
        {"clear results clears and starts again", "Settings",
         R"({"wait": 0.5}, {"tap": "SettingsCanvas/ClearResults"}, {"wait": 0.2},
            {"tap": "SettingsCanvas/ConfirmClear/Card/Clear"}, {"wait": 3})",
         "null", "Menu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::TempFolder data;
        const fs::path file = data / "prefs.sqlite3";
        const std::string dataDir = " --data-dir " + data.Path().string();
        ASSERT_EQ(
            RunProgram("slipway", std::string("play --level 1 --moves ") + kWins[0] + dataDir).code,
            0);
        engine::testing::RunSql(file,
                                "CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN "
                                "SELECT RAISE(ABORT, 'database or disk is full'); END; "
                                "CREATE TRIGGER full_delete BEFORE DELETE ON prefs BEGIN "
                                "SELECT RAISE(ABORT, 'database or disk is full'); END;");
        engine::testing::WriteFile(data / "s.json", std::string("[") + c.steps + "]");
        const ProgramRun run =
            RunProgram("slipway", std::string("--headless --report --scene ") + c.scene +
                                      " --script " + (data / "s.json").string() + dataDir);
        EXPECT_NE(run.out.find(std::string("\"failedStep\":") + c.failedStep), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find(std::string("\"scene\":\"") + c.endScene), std::string::npos)
            << run.out;
        // The store said so, and no screen's handler failed over it.
        EXPECT_NE(run.out.find("disk is full; the run goes on with its values in memory"),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(run.out.find("Error in "), std::string::npos) << run.out;
    }
}

}  // namespace
}  // namespace slipway
