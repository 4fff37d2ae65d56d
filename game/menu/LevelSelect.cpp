// LevelSelect.cpp: bringing the progress records up to date and laying out the level buttons.
#include "game/menu/LevelSelect.h"

#include "engine/core/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/BetweenScenes.h"
#include "game/core/GameControllerv2.h"
#include "game/level/LevelsDBController.h"

namespace slipway {

// Loads and completes the shared progress records first, then builds the buttons from them, since
// each button is given its lock and stars just once, here. A click ends in StartLevel, which
// records the choice before loading the scene.
void LevelSelect::OnStart() {
    LevelsDB& db = *GameControllerv2::Instance->db;
    if (engine::PlayerPrefs::HasKey(LevelsDBController::kSaveKey)) LevelsDBController::LoadDb(db);
    else LevelsDBController::Load(db);
    // Both loops index the records up to levelCount - 1, so the list must be filled up first.
    LevelsDBController::AddMissingRecords(db, levelCount);
    // Only opens, never locks: with level 1 complete, p = 1 opens levels[1], which is level 2.
    for (int p = 1; p < levelCount; ++p)
        if (db.levels[p - 1].isComplete) db.levels[p].isLocked = false;
    for (int p = 0; p < levelCount; ++p) {
        const Level& record = db.levels[p];
        engine::Ref<engine::Button> click =
            makeButton(*grid, {.number = p + 1, .locked = record.isLocked, .stars = record.stars});
        click->interactable = !record.isLocked;
        // The listener tests this handle before use, as a click could come after the component is
        // gone.
        engine::Ref<LevelSelect> me = self<LevelSelect>();
        const int number = p + 1;
        click->onClick.AddListener([me, number] {
            if (me) me->StartLevel(number);
        });
    }
}

void LevelSelect::StartLevel(int number) {
    // The index counts from 0 and the number from 1: button 3 stores 2 here and passes 3 on.
    GameControllerv2::Instance->levelIndex = number - 1;
    BetweenScenes::indexer(number);
    engine().LoadScene("Game");
}

}  // namespace slipway
