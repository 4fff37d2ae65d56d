// security_private_files_test.cpp: the data folder and what the game writes in it are the
// player's alone (0700 folders, 0600 files), whatever the umask.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "game/level/DamagedSaveCopy.h"
#include "game/util/GameLog.h"
#include "store_temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// A failed stat is recorded without ending the test, and the zeroed struct then gives mode 0,
// which matches none of the modes expected here. The mask drops the file type bits.
unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) ADD_FAILURE() << "no " << path;
    return info.st_mode & 0777;
}

/// A umask that would let others read, for the length of one test.
class OpenUmask {
public:
    // With 022, a file requested as 0666 comes out 0644 and a folder requested as 0777 comes out
    // 0755, so private modes can't come from the umask.
    OpenUmask() : old_(::umask(022)) {}
    // The umask belongs to the whole process, so it must be put back for later tests.
    ~OpenUmask() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(PrivateFiles, DataFolderAndItsMissingParentsAreMade0700) {
    OpenUmask umask;
    testing::TempFolder root;
    const fs::path data = root / "home/.local/share/slipway";
    EXPECT_EQ(ResolveDataFolder(data.string()), data);
    // Climbs from slipway through share and .local to home, stopping before the temporary root
    // itself.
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
        // The block keeps the store open during the first check, so side files SQLite holds only
        // while open are covered too.
        auto store = SqlitePreferenceStore::Open(data / "prefs.sqlite3");
        store->SetString("LastSave", "{}");
        for (auto& entry : fs::directory_iterator(data.Path()))
            EXPECT_EQ(ModeOf(entry.path()), 0600u) << entry.path();
    }
    const std::string kept = slipway::KeepDamagedSave(data.Path(), "{broken");
    slipway::GameLog::LOGPATH = (data / "GameLog.log").string();
    slipway::GameLog::Log("a line");
    // LOGPATH is static and outlives the test, so it must not keep pointing into this folder.
    slipway::GameLog::LOGPATH = std::string();
    for (auto& entry : fs::directory_iterator(data.Path()))
        EXPECT_EQ(ModeOf(entry.path()), 0600u) << entry.path() << " (" << kept << ")";
}

}  // namespace
}  // namespace engine
