// PrivateFilesTest.cpp: the data folder and what the game writes in it are the
// player's alone (0700 folders, 0600 files), whatever the umask.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "engine/core/DataFolder.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/PrivateFiles.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "game/level/DamagedSaveCopy.h"
#include "game/util/GameLog.h"
#include "tests/support/store_temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) ADD_FAILURE() << "no " << path;
    return info.st_mode & 0777;
}

/// A umask that would let others read, for the length of one test.
class OpenUmask {
public:
    OpenUmask() : old_(::umask(022)) {}
    ~OpenUmask() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(PrivateFiles, DataFolderAndItsMissingParentsAreMade0700) {
    OpenUmask umask;
    testing::TempFolder root;
    const fs::path data = root / "home/.local/share/slipway";
    EXPECT_EQ(ResolveDataFolder(data.string()), data);
    for (fs::path at = data; at != root.Path(); at = at.parent_path())
        EXPECT_EQ(ModeOf(at), 0700u) << at;
}

TEST(PrivateFiles, AFolderThatIsAlreadyThereKeepsItsMode) {
    OpenUmask umask;
    testing::TempFolder root;
    fs::create_directory(root / "shared");
    fs::permissions(root / "shared", fs::perms(0755));
    ResolveDataFolder((root / "shared").string());
    EXPECT_EQ(ModeOf(root / "shared"), 0755u);
}

TEST(PrivateFiles, StoreFilesDamagedCopiesAndTheLogFileAre0600) {
    OpenUmask umask;
    LogCapture quiet;
    testing::TempFolder data;
    {
        auto store = SqlitePreferenceStore::Open(data / "prefs.sqlite3");
        store->SetString("LastSave", "{}");
        for (auto& entry : fs::directory_iterator(data.Path()))
            EXPECT_EQ(ModeOf(entry.path()), 0600u) << entry.path();
    }
    const std::string kept = slipway::KeepDamagedSave(data.Path(), "{broken");
    slipway::GameLog::LOGPATH = (data / "GameLog.log").string();
    slipway::GameLog::Log("a line");
    slipway::GameLog::LOGPATH = std::string();
    for (auto& entry : fs::directory_iterator(data.Path()))
        EXPECT_EQ(ModeOf(entry.path()), 0600u) << entry.path() << " (" << kept << ")";
}

// A link in a private file's place would carry what the game writes out of the data folder, to
// a file that another account may read: it is refused, dangling or not, and left as it is.
TEST(PrivateFiles, ALinkInAPrivateFilesPlaceIsNeverFollowed) {
    const struct {
        const char* name;  // the file in the data folder that is a link
        std::function<void(const fs::path& data)> write;
    } writers[] = {
        {"GameLog.log",
         [](const fs::path& data) {
             slipway::GameLog::LOGPATH = (data / "GameLog.log").string();
             // The line is lost, never raised: the warning says why.
             LogCapture log;
             EXPECT_NO_THROW(slipway::GameLog::Log("a line"));
             ASSERT_EQ(log.Lines().size(), 1u);
             EXPECT_NE(log.Lines()[0].text.find("is a symbolic link"), std::string::npos)
                 << log.Lines()[0].text;
             slipway::GameLog::LOGPATH = std::string();
         }},
        {"analytics-outbox.jsonl",
         [](const fs::path& data) {
             std::error_code error;
             EXPECT_FALSE(AppendToPrivateFile(data / "analytics-outbox.jsonl", "{}\n", error));
             EXPECT_EQ(error, std::errc::too_many_symbolic_link_levels);
         }},
        {"prefs.sqlite3",
         [](const fs::path& data) {
             auto store = SqlitePreferenceStore::Open(data / "prefs.sqlite3");
             store->SetInt("Sound", 1);
             EXPECT_FALSE(store->Durable());
         }},
        {"prefs.sqlite3-wal",
         [](const fs::path& data) {
             auto store = SqlitePreferenceStore::Open(data / "prefs.sqlite3");
             store->SetInt("Sound", 1);
             EXPECT_FALSE(store->Durable());
         }},
    };
    for (const auto& writer : writers) {
        for (const bool dangling : {true, false}) {
            SCOPED_TRACE(std::string(writer.name) + (dangling ? ", dangling" : ""));
            LogCapture log;
            testing::TempFolder data, elsewhere;
            const fs::path target = elsewhere / "target";
            if (!dangling) testing::WriteFile(target, "someone else's");
            fs::create_symlink(target, data / writer.name);
            writer.write(data.Path());
            EXPECT_TRUE(fs::is_symlink(data / writer.name));
            if (dangling)
                EXPECT_FALSE(fs::exists(target));
            else
                EXPECT_EQ(testing::ReadFile(target), "someone else's");
            if (std::string(writer.name).starts_with("prefs")) {
                ASSERT_EQ(log.Lines().size(), 1u);
                EXPECT_NE(log.Lines()[0].text.find("is a symbolic link"), std::string::npos)
                    << log.Lines()[0].text;
            }
        }
    }
}

// Another account may write in a folder of mode 0777: it could plant a link, or read and
// replace a file, so the game writes none of its private files there.
TEST(PrivateFiles, AFolderEveryAccountMayWriteInIsNotUsed) {
    testing::TempFolder root;
    for (const unsigned mode : {0777u, 01777u, 0702u}) {
        SCOPED_TRACE(mode);
        const fs::path shared = root / ("shared" + std::to_string(mode));
        fs::create_directory(shared);
        fs::permissions(shared, fs::perms(mode));
        std::error_code unusable;
        EXPECT_EQ(ResolveDataFolder(shared.string(), unusable), shared);
        EXPECT_EQ(&unusable.category(), &SharedDataFolder()) << unusable.message();
        LogCapture log;
        ResolveDataFolder(shared.string());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find("every account may write in it"), std::string::npos)
            << log.Lines()[0].text;
    }
    std::error_code unusable;
    fs::create_directory(root / "group");
    fs::permissions(root / "group", fs::perms(0770));
    ResolveDataFolder((root / "group").string(), unusable);
    EXPECT_FALSE(unusable) << "a folder its group may write in is the account's choice";
}

}  // namespace
}  // namespace engine
