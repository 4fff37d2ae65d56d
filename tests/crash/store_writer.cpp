// store_writer.cpp: a stand-in for a game that wins one level after another, saving each win,
// until it is killed. Around every save it prints "saving N" and "saved N" (N levels complete),
// so a test that kills it knows what the store may hold.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/store/PlayerPrefs.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "game/level/LevelsDBController.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: slipway_store_writer DATA_DIR\n");
        return 2;
    }
    using namespace slipway;
    auto store = engine::SqlitePreferenceStore::Open(std::string(argv[1]) + "/prefs.sqlite3");
    engine::PlayerPrefs::Use(store.get());
    LevelsDB db;
    if (engine::PlayerPrefs::HasKey(LevelsDBController::kSaveKey)) LevelsDBController::LoadDb(db);
    int complete = 0;
    while (complete < static_cast<int>(db.levels.size()) &&
           db.levels[static_cast<size_t>(complete)].isComplete)
        ++complete;
    for (;; ++complete) {
        // The next level's record, as the menu would add it: open, since its predecessor is won.
        if (complete >= static_cast<int>(db.levels.size()))
            db.levels.push_back(Level{complete + 1, false, false, 0});
        std::printf("saving %d\n", complete + 1);
        std::fflush(stdout);
        LevelsDBController::CompleteLevel(complete, 1 + complete % 3, db);
        std::printf("saved %d\n", complete + 1);
        std::fflush(stdout);
    }
}
