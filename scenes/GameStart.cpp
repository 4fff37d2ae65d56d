// GameStart.cpp: the settings of a start in their order, the designer's data, the first scene.
#include "scenes/GameStart.h"

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/store/PlayerPrefs.h"
#include "game/level/LevelsDBController.h"
#include "game/util/GameLog.h"

namespace slipway {

Game StartGame(StartChoices choices) {
    Game game = BeginGame(choices);
    LoadGameData(game, choices);
    return game;
}

Game BeginGame(StartChoices& choices) {
    engine::Resources::SetRoot(choices.assets);
    engine::FontSource::Use(std::move(choices.fonts));
    engine::Application::SetPersistentDataPath(choices.dataFolder);
    if (!choices.dataWritable) engine::Application::SetPersistentDataUnwritable();
    Game game;
    game.prefs = std::move(choices.prefs);
    engine::PlayerPrefs::Use(game.prefs.get());
    // A damaged save is kept beside the store, in a folder that the game writes in.
    LevelsDBController::SetDataFolder(choices.dataWritable ? choices.dataFolder
                                                           : std::filesystem::path());
    GameLog::TakeJsonLines();
    return game;
}

void LoadGameData(Game& game, const StartChoices& choices) {
    game.data = LoadDesignerData();
    game.data->savePlace = choices.savePlace;
    // A store that keeps nothing from the start (it said why in the log) is told at once.
    if (!choices.tries && !game.prefs->Durable())
        game.data->saveProblem = choices.savePlace.value_or(choices.dataFolder.string());
}

void OpenFirstScene(Game& game, const std::optional<std::string>& scene) {
    game.engine = std::make_unique<engine::Engine>(MakeBuildList(game.data));
    game.engine->LoadSceneNow(scene.value_or(game.engine->buildList().front().name));
}

}  // namespace slipway
