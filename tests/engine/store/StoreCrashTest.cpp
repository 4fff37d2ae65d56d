// StoreCrashTest.cpp: progress survives a game killed at any moment. A writer process wins
// level after level and is killed with SIGKILL at random times; after every kill the store must
// open clean, and "LastSave" must hold the last progress the writer finished saving, or the one it
// was saving when it died: never torn, never empty, never lower.
// SLIPWAY_CRASH_KILLS sets the number of kills (./do crash-test runs 1,000).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "game/level/LevelsDBController.h"
#include "tests/support/in_use.h"
#include "tests/support/store_temp_folder.h"

extern char** environ;

namespace slipway {
namespace {

int KillCount() {
    const char* text = std::getenv("SLIPWAY_CRASH_KILLS");
    return text ? std::atoi(text) : 40;
}

int LastNumberAfter(const std::string& printed, const std::string& word) {
    const size_t last = printed.rfind(word);
    return last == std::string::npos ? 0 : std::atoi(printed.c_str() + last + word.size());
}

/// What a killed writer said: the last progress it saved, and the last it began to save.
struct Said {
    int saved = 0, saving = 0;
};

/// Reads what the writer prints until it has finished its first save (or closed its output).
void AwaitFirstSave(int out, std::string& printed) {
    char buffer[4096];
    while (printed.find("saved ") == std::string::npos) {
        const ssize_t n = read(out, buffer, sizeof buffer);
        if (n <= 0) return;
        printed.append(buffer, static_cast<size_t>(n));
    }
}

/// Starts the writer on `folder`, lets it run for `runFor` (counted from its first finished save
/// when `fromFirstSave`, since a slow start could else swallow every kill), kills it, and returns
/// what it said.
Said RunAndKill(const std::filesystem::path& folder, std::chrono::microseconds runFor,
                bool fromFirstSave) {
    int out[2];
    if (pipe(out) != 0) ADD_FAILURE() << "no pipe";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string writer = std::string(SLIPWAY_BINARY_DIR) + "/slipway_store_writer";
    const std::string dir = folder.string();
    char* argv[] = {const_cast<char*>(writer.c_str()), const_cast<char*>(dir.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, writer.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    EXPECT_EQ(spawned, 0) << writer;
    std::string printed;
    if (fromFirstSave) AwaitFirstSave(out[0], printed);
    std::this_thread::sleep_for(runFor);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;

    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, n);
    close(out[0]);
    return {LastNumberAfter(printed, "saved "), LastNumberAfter(printed, "saving ")};
}

/// How many levels the stored progress has complete, in order from level 1, checking that the
/// store opened without recovery and its text read without error.
int StoredProgress(const std::filesystem::path& folder) {
    engine::LogCapture log;
    auto store = engine::SqlitePreferenceStore::Open(folder / "prefs.sqlite3");
    LevelsDB db;
    const bool saved = store->HasKey(LevelsDBController::kSaveKey);
    const std::string text = saved ? store->GetString(LevelsDBController::kSaveKey) : "";
    if (saved) {
        const slipway::testing::StoreInUse storeInUse{store.get()};
        LevelsDBController::LoadDb(db);
    }
    for (const engine::LogLine& line : log.Lines())
        ADD_FAILURE() << "the store or its text needed recovery after a kill: " << line.text;
    int complete = 0;
    for (const Level& level : db.levels) {
        if (!level.isComplete) break;
        EXPECT_EQ(level.stars, 1 + complete % 3) << text;
        ++complete;
    }
    return complete;
}

TEST(StoreCrash, KilledAtAnyMomentKeepsTheLastSavedProgress) {
    engine::testing::TempFolder folder;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // From before the store is open to well into a run of saves; every fourth kill waits for a
    // first save, so that kills land among saves however slowly the writer starts.
    std::uniform_int_distribution<int> runMicroseconds(0, 25000);
    int stored = 0;
    Said said;  // over all runs so far: a run killed before its first save says nothing new
    for (int kill = 0, kills = KillCount(); kill < kills; ++kill) {
        const Said run = RunAndKill(
            folder.Path(), std::chrono::microseconds(runMicroseconds(random)), kill % 4 == 3);
        said.saved = std::max(said.saved, run.saved);
        said.saving = std::max(said.saving, run.saving);
        const int before = stored;
        stored = StoredProgress(folder.Path());
        ASSERT_GE(stored, before) << "progress went back after kill " << kill;
        ASSERT_GE(stored, said.saved) << "a finished save was lost at kill " << kill;
        ASSERT_LE(stored, said.saving) << "more was stored than was ever saved, kill " << kill;
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(stored, 0) << "the writer never got to save";
}

}  // namespace
}  // namespace slipway
