// LevelsDBTest.cpp: completing levels, the "LastSave" text, loading and its mends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/level/LevelsDBController.h"
#include "tests/support/in_use.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

using engine::PlayerPrefs;
using engine::testing::ReadFile;

// What the level menu builds for `count` levels: level 1 open, the rest locked.
LevelsDB MenuRecords(int count) {
    LevelsDB db;
    // The index shown to the player starts at 1 while the position in the list starts at 0:
    // position 2 holds level 3. The tests below pass positions to CompleteLevel and compare
    // indexes in the records.
    for (int p = 0; p < count; ++p) db.levels.push_back(Level{p + 1, false, p != 0, 0});
    return db;
}

// Gives each test an empty store in memory, a temporary folder for copies of damaged text and a
// captured log. The controller works through static functions, so the data folder set here is
// shared state that has to be taken back afterwards.
class LevelsDBControllerTest : public ::testing::Test {
protected:
    // Members are built before the constructor body runs, so the folder already exists when its
    // path is handed over.
    LevelsDBControllerTest() { LevelsDBController::SetDataFolder(folder.Path()); }
    // The body of the destructor runs before the members are destroyed, so the controller lets go
    // of the path while the folder object still lives, and a later test does not inherit it.
    ~LevelsDBControllerTest() override { LevelsDBController::SetDataFolder({}); }
    std::string Stored() const { return store.GetString("LastSave"); }
    std::vector<std::filesystem::path> KeptFiles() const {
        std::vector<std::filesystem::path> files;
        // The order in which a directory is listed is unspecified; the sort below makes the result
        // repeatable.
        for (auto& entry : std::filesystem::directory_iterator(folder.Path()))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    engine::MemoryPreferenceStore store;
    // Holds a reference to the store declared just before it. Members are destroyed in reverse
    // order, so the store outlives its use; swapping the two lines would break that.
    slipway::testing::StoreInUse storeInUse{store};
    engine::testing::TempFolder folder;
    engine::LogCapture log;
};

TEST_F(LevelsDBControllerTest, SaveWritesTheCompactFormByteForByte) {
    LevelsDB db;
    LevelsDBController::SaveDB(db);
    // An empty list is still written as an array, so the stored text has its "levels" member from
    // the first save on.
    EXPECT_EQ(Stored(), R"({"levels":[]})");

    db.levels = {{1, true, false, 3}, {2, false, true, 0}, {12, true, false, 1}};
    LevelsDBController::SaveDB(db);
    // The expected text fixes the order of the members and the absence of spaces. The raw strings
    // are joined by the compiler into one line.
    EXPECT_EQ(Stored(), R"({"levels":[{"index":1,"isComplete":true,"isLocked":false,"stars":3},)"
                        R"({"index":2,"isComplete":false,"isLocked":true,"stars":0},)"
                        R"({"index":12,"isComplete":true,"isLocked":false,"stars":1}]})");
}

TEST_F(LevelsDBControllerTest, CompleteLevelMarksTheRecordKeepsTheBetterStarsAndSaves) {
    struct Case {
        int32_t before, won, after;
    };
    // The higher star count stays: 3 then 2 gives 3, and 1 then 3 gives 3. The case 2 then 2
    // changes no stars, yet the text has to be written.
    for (Case c : {Case{3, 2, 3}, Case{0, 1, 1}, Case{1, 3, 3}, Case{2, 2, 2}}) {
        LevelsDB db = MenuRecords(4);
        db.levels[2].stars = c.before;
        // Replaces what the previous case saved. Saving merges with the stored records, so the 3
        // stars of the first case would otherwise turn the expected 1 of the second into 3. The
        // text "old" holds no records to merge.
        store.SetString("LastSave", "old");
        LevelsDBController::CompleteLevel(2, c.won, db);
        // The record was locked in the menu list; completing it also unlocks it.
        EXPECT_EQ(db.levels[2], (Level{3, true, false, c.after})) << c.before << " then " << c.won;
        EXPECT_EQ(Stored(), LevelsDBController::ToJson(db)) << "the text is rewritten all the same";
    }
}

TEST_F(LevelsDBControllerTest, TheStoredTextHoldsEveryRecordIncludingUntouchedOnes) {
    LevelsDB db = MenuRecords(5);
    LevelsDBController::CompleteLevel(0, 2, db);
    LevelsDB read;
    // Read into an empty list, so whatever is found there came from the stored text.
    LevelsDBController::LoadDb(read);
    LevelsDB expected = MenuRecords(5);
    expected.levels[0] = {1, true, false, 2};
    EXPECT_EQ(read.levels, expected.levels);
}

TEST_F(LevelsDBControllerTest, CompletingPastTheEndAddsTheMenuRecordsInsteadOfLosingTheWin) {
    LevelsDB empty;
    // Position 2 of an empty list needs three records. The missing ones are added as the menu
    // would build them, the first open and the others locked, and then the last is marked
    // complete.
    LevelsDBController::CompleteLevel(2, 2, empty);
    EXPECT_EQ(empty.levels,
              (std::vector<Level>{{1, false, false, 0}, {2, false, true, 0}, {3, true, false, 2}}));

    store.DeleteAll();  // a store of its own: the next records are another player's
    LevelsDB some = MenuRecords(2);
    some.levels[1] = {2, true, false, 3};
    // Records 0 and 1 exist already and keep their values; position 2 is added locked, and
    // position 3 is added and completed.
    LevelsDBController::CompleteLevel(3, 1, some);
    EXPECT_EQ(
        some.levels,
        (std::vector<Level>{
            {1, false, false, 0}, {2, true, false, 3}, {3, false, true, 0}, {4, true, false, 1}}));
    EXPECT_EQ(Stored(), LevelsDBController::ToJson(some));
}

// Merged records are complete if either side is, have the higher star count, and stay locked only
// if both sides are locked and neither is complete.
TEST_F(LevelsDBControllerTest, MergeKeepsEveryWinOfEitherListByPosition) {
    using Levels = std::vector<Level>;
    struct Case {
        Levels mine, stored, merged;
    };
    const Case cases[] = {
        // complete in either stays complete, with the higher star count
        {{{1, true, false, 1}}, {{1, false, false, 0}}, {{1, true, false, 1}}},
        {{{1, true, false, 1}}, {{1, true, false, 3}}, {{1, true, false, 3}}},
        {{{1, false, true, 0}}, {{1, true, false, 2}}, {{1, true, false, 2}}},
        // unlocked in either stays unlocked; a complete level is never locked
        {{{2, false, true, 0}}, {{2, false, false, 0}}, {{2, false, false, 0}}},
        {{{2, false, true, 0}}, {{2, false, true, 0}}, {{2, false, true, 0}}},
        {{{2, true, true, 1}}, {{2, false, true, 0}}, {{2, true, false, 1}}},
        // the longer list sets the length, from either side
        {{{1, true, false, 3}},
         {{1, false, false, 0}, {2, true, false, 2}},
         {{1, true, false, 3}, {2, true, false, 2}}},
        {{{1, false, false, 0}, {2, false, true, 0}, {3, true, false, 1}},
         {{1, true, false, 2}},
         {{1, true, false, 2}, {2, false, true, 0}, {3, true, false, 1}}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelsDBController::Merge(c.mine, c.stored), c.merged);
        // Which side is which changes nothing but the indexes, which are the same here.
        EXPECT_EQ(LevelsDBController::Merge(c.stored, c.mine), c.merged);
    }
}

TEST_F(LevelsDBControllerTest, TwoGamesOnOneStoreKeepEachOthersWins) {
    LevelsDB first = MenuRecords(4), second = MenuRecords(4);  // both read the store at start
    LevelsDBController::CompleteLevel(0, 3, first);
    // The second game's own list knows nothing of the first game's win. If the save wrote that
    // list as it stands, level 1 would be lost from the store.
    LevelsDBController::CompleteLevel(2, 2, second);
    LevelsDBController::CompleteLevel(0, 1, second);  // a worse result than the first game's
    LevelsDB read;
    LevelsDBController::LoadDb(read);
    const std::vector<Level> both = {
        {1, true, false, 3}, {2, false, true, 0}, {3, true, false, 2}, {4, false, true, 0}};
    EXPECT_EQ(read.levels, both);
    // The merged records go back into the caller's list, so level 1 shows 3 stars here although
    // this game won only 1.
    EXPECT_EQ(second.levels, both) << "the saving game holds what it saved";

    LevelsDB longer = MenuRecords(6);  // a bigger pack on the same folder
    // The longer list brings fresh menu records for levels 1 to 4 too, and they must not undo the
    // stored wins.
    LevelsDBController::SaveDB(longer);
    LevelsDBController::LoadDb(read);
    ASSERT_EQ(read.levels.size(), 6u);
    EXPECT_EQ(read.levels[2], both[2]);
}

TEST_F(LevelsDBControllerTest, ANegativeIndexIsOutOfRangeWithNothingChangedOrSaved) {
    LevelsDB db = MenuRecords(3);
    // The position is checked before the record is touched and before the store is written, so the
    // error leaves neither half done.
    EXPECT_THROW(LevelsDBController::CompleteLevel(-1, 3, db), engine::IndexOutOfRangeError);
    EXPECT_EQ(db.levels, MenuRecords(3).levels);
    EXPECT_FALSE(store.HasKey("LastSave"));
}

TEST_F(LevelsDBControllerTest, LoadDbReplacesTheRecordsWithExactlyTheStoredOnes) {
    // Six records against three in the text: a load replaces the list and does not merge into it,
    // so no old record may remain at the end.
    LevelsDB db = MenuRecords(6);
    store.SetString("LastSave",
                    R"({"levels":[{"index":1,"isComplete":true,"isLocked":false,"stars":3},)"
                    R"({"isLocked":true,"index":2,"extra":[1,2]},{}]})");
    LevelsDBController::LoadDb(db);
    // Members come by name; a missing one keeps a new record's value, an unknown one is ignored.
    EXPECT_EQ(db.levels,
              (std::vector<Level>{{1, true, false, 3}, {2, false, true, 0}, {0, false, false, 0}}));

    // Valid JSON without the member does not count as damage: the three records of the previous
    // load stay, and nothing is logged.
    store.SetString("LastSave", R"({"other":1})");
    LevelsDBController::LoadDb(db);
    EXPECT_EQ(db.levels.size(), 3u) << "a text without \"levels\" leaves the records as they were";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LevelsDBControllerTest, StoredStarsAreReadIntoNoneToThreeWithAWarning) {
    LevelsDB db;
    // The values lie at both ends of the 32-bit range and just outside 0 to 3, with one inside it.
    // They are read as 0, 0, 2, 3 and 3.
    store.SetString("LastSave", R"({"levels":[{"index":1,"stars":-2147483648},)"
                                R"({"index":2,"stars":-1},{"index":3,"stars":2},)"
                                R"({"index":4,"stars":4},{"index":5,"stars":2147483647}]})");
    LevelsDBController::LoadDb(db);
    std::vector<int32_t> stars;
    for (const Level& level : db.levels) stars.push_back(level.stars);
    EXPECT_EQ(stars, (std::vector<int32_t>{0, 0, 2, 3, 3}));
    // One warning for each record that was changed; the record with 2 stars causes none.
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].text,
              "\"LastSave\": the record of level 1 holds -2147483648 stars; read as 0");
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);

    // A save merges the stored records: it writes what was read, never the numbers beyond.
    LevelsDBController::CompleteLevel(2, 1, db);
    EXPECT_NE(Stored().find(R"({"index":5,"isComplete":false,"isLocked":false,"stars":3})"),
              std::string::npos)
        << Stored();
    // Level 3 was stored with 2 stars and has just been won with 1, so it becomes complete and
    // keeps the 2.
    EXPECT_NE(Stored().find(R"({"index":3,"isComplete":true,"isLocked":false,"stars":2})"),
              std::string::npos)
        << Stored();
}

TEST_F(LevelsDBControllerTest, ClearAllEmptiesTheRecordsAndLoadDbRestoresThem) {
    LevelsDB db = MenuRecords(3);
    LevelsDBController::CompleteLevel(1, 2, db);
    // A copy, taken before ClearAll empties the list it came from.
    const auto saved = db.levels;
    LevelsDBController::ClearAll(db);
    EXPECT_TRUE(db.levels.empty());
    // Clearing touches only the list in memory, which is why the next load can bring the records
    // back.
    EXPECT_EQ(Stored(), LevelsDBController::ToJson(LevelsDB{saved})) << "ClearAll writes nothing";
    LevelsDBController::LoadDb(db);
    EXPECT_EQ(db.levels, saved);
}

TEST_F(LevelsDBControllerTest, SaveLoadSaveGivesTheSameText) {
    LevelsDB db{{{1, true, false, 3},
                 {2, true, false, 1},
                 {3, false, false, 0},
                 {4, false, true, 0},
                 {-7, true, true, 2}}};
    LevelsDBController::SaveDB(db);
    const std::string first = Stored();
    LevelsDB read;
    LevelsDBController::LoadDb(read);
    // The comparison is with `db` as SaveDB left it, so what was written and what is read back
    // must agree, even for an index of -7.
    EXPECT_EQ(read.levels, db.levels);
    // This save finds its own text in the store; merging records with themselves must not change a
    // byte.
    LevelsDBController::SaveDB(read);
    EXPECT_EQ(Stored(), first);
}

TEST_F(LevelsDBControllerTest, LoadAppendsEveryRecordToTheStaticListAndLeavesDbAlone) {
    // The list is static and outlives a test, so it is emptied here and again at the end. Load
    // adds to it, and records left over would spoil the count.
    LevelsDBController::levels = std::vector<Level>();
    const LevelsDB db = MenuRecords(2);
    LevelsDBController::Load(db);
    LevelsDBController::Load(db);
    const std::vector<Level> loaded = LevelsDBController::levels;
    // Two loads of two records give four, because Load neither clears the list nor skips
    // duplicates. Entry 3 is the second record of the second load.
    EXPECT_EQ(loaded.size(), 4u);
    EXPECT_EQ(loaded[3], db.levels[1]);
    EXPECT_EQ(db.levels, MenuRecords(2).levels);
    LevelsDBController::levels = std::vector<Level>();
}

TEST_F(LevelsDBControllerTest, DamagedTextIsLoggedKeptInAFileAndLeavesTheRecords) {
    struct Case {
        const char* text;
        const char* complaint;  // part of the log line that says what is wrong
    };
    // One bad member condemns the whole text: in the case with a 7 as record 1, the good record 0
    // is not taken over either. 4294967296 is one past the largest unsigned 32-bit number, and
    // 1e400 is beyond a double, which makes the text unreadable even in the unknown member "x".
    const Case cases[] = {
        {"not json", "not JSON"},
        {R"({"levels":[{"index":1,)", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {R"({"levels":5})", "\"levels\" is not an array"},
        {R"({"levels":[{"index":1},7]})", "record 1 is not an object"},
        {R"({"levels":[{"index":"1"}]})", "member \"index\" is not a 32-bit integer"},
        {R"({"levels":[{"stars":2.5}]})", "member \"stars\" is not a 32-bit integer"},
        {R"({"levels":[{"index":4294967296}]})", "member \"index\" is not a 32-bit integer"},
        {R"({"levels":[{"isLocked":1}]})", "member \"isLocked\" is not true or false"},
        {R"({"levels":[{"isComplete":null}]})", "member \"isComplete\" is not true or false"},
        {R"({"levels":[],"x":1e400})", "JSON that cannot be read"},
        {R"({"levels":[{"stars":-1e999}]})", "JSON that cannot be read"},
    };
    const LevelsDB before = MenuRecords(3);
    for (const Case& c : cases) {
        // Cleared on each pass, so that the single line expected below belongs to this case.
        log.Clear();
        LevelsDB db = before;
        store.SetString("LastSave", c.text);
        EXPECT_NO_THROW(LevelsDBController::LoadDb(db)) << c.text;
        EXPECT_EQ(db.levels, before.levels) << c.text;
        ASSERT_EQ(log.Lines().size(), 1u) << c.text;
        const auto& line = log.Lines()[0];
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        EXPECT_NE(line.text.find("\"LastSave\" cannot be read"), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(c.complaint), std::string::npos) << line.text;
        EXPECT_NE(line.text.find("a copy is kept in"), std::string::npos) << line.text;
    }
    // One copy per damaged load, none overwritten, even within one second.
    const auto files = KeptFiles();
    // The texts of the cases all differ, which matters because a text that has been kept before
    // gets no second copy.
    ASSERT_EQ(files.size(), std::size(cases));
    std::vector<std::string> kept;
    for (auto& file : files) {
        EXPECT_TRUE(file.filename().string().starts_with("LastSave.damaged-")) << file;
        EXPECT_EQ(file.extension(), ".json") << file;
        kept.push_back(ReadFile(file));
    }
    // Files sorted by name need not follow the order of the cases, so each text is searched for
    // among all the copies.
    for (const Case& c : cases)
        EXPECT_NE(std::find(kept.begin(), kept.end(), c.text), kept.end())
            << "no copy of " << c.text;
}

TEST_F(LevelsDBControllerTest, TheSameDamagedTextIsKeptOnceHoweverOftenItIsRead) {
    store.SetString("LastSave", "{damaged");
    LevelsDB db = MenuRecords(2);
    // The first load writes the copy; the later ones find the same text already kept and name that
    // file in the log.
    for (int visit = 0; visit < 3; ++visit) LevelsDBController::LoadDb(db);  // three menu visits
    ASSERT_EQ(KeptFiles().size(), 1u);
    EXPECT_EQ(ReadFile(KeptFiles()[0]), "{damaged");
    EXPECT_TRUE(log.Contains("a copy is already kept in " + KeptFiles()[0].string()));

    store.SetString("LastSave", "{damaged differently");
    LevelsDBController::LoadDb(db);
    EXPECT_EQ(KeptFiles().size(), 2u) << "other damaged text gets a copy of its own";
    EXPECT_EQ(db.levels, MenuRecords(2).levels);
}

TEST_F(LevelsDBControllerTest, WithoutADataFolderDamagedTextIsOnlyLogged) {
    // Takes back the folder set by the fixture. The directory itself still exists, so KeptFiles
    // can list it and show that nothing was written there.
    LevelsDBController::SetDataFolder({});
    LevelsDB db = MenuRecords(2);
    store.SetString("LastSave", "{{");
    LevelsDBController::LoadDb(db);
    EXPECT_EQ(db.levels, MenuRecords(2).levels);
    EXPECT_TRUE(log.Contains("\"LastSave\" cannot be read"));
    EXPECT_TRUE(KeptFiles().empty());
}

}  // namespace
}  // namespace slipway
