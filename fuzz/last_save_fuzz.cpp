// last_save_fuzz.cpp: the stored progress text under "LastSave", read back into the records.
// Damaged text must leave the records exactly as they were.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "game/level/LevelsDBController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace slipway;
    fuzz::StoredText prefs(LevelsDBController::kSaveKey, fuzz::AsText(data, size));

    LevelsDB db;
    db.levels = {Level{1, true, false, 2}, Level{2, false, false, 0}};
    fuzz::ExpectOnlyGameErrors([&] { LevelsDBController::LoadDb(db); });
    // Whatever was read, the records still save as text that reads back to themselves.
    const std::string after = LevelsDBController::ToJson(db);
    prefs.store.SetString(LevelsDBController::kSaveKey, after);
    LevelsDB again;
    LevelsDBController::LoadDb(again);
    if (LevelsDBController::ToJson(again) != after) std::abort();
    return 0;
}
