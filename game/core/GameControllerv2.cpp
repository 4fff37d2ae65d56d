// GameControllerv2.cpp: single instance, scene-loaded broadcast and the next level.
#include "game/core/GameControllerv2.h"

#include "engine/core/Engine.h"
#include "game/core/AbstractComponent.h"
#include "game/core/BetweenScenes.h"
#include "game/core/Main.h"
#include "game/core/Models.h"
#include "game/level/LevelsDBController.h"
#include "game/util/SingleInstance.h"

namespace slipway {

engine::EngineInstance<GameControllerv2> GameControllerv2::Instance;

void GameControllerv2::ChooseLevel(int32_t index) {
    levelIndex = index;
    BetweenScenes::indexer(index + 1);
}

void GameControllerv2::OnCreate() {
    if (ClaimSingleInstance(Instance, *this)) ChooseLevel(levelIndex);
}

void GameControllerv2::OnEnable() {
    engine().SubscribeSceneLoaded(*this,
                                  [this](const engine::Scene& scene) { OnSceneLoad(scene); });
}

void GameControllerv2::OnSceneLoad(const engine::Scene& scene) {
    if (scene.name() != "Game") return;
    engine::Ref<Main> m = FindMain(engine());
    // However the level was opened, it is played on the stored progress: a win then adds to it.
    if (db) LevelsDBController::Refresh(*db, m->models()->LevelCount(0));
    m->Notify(GameEvents::LoadMap, m.Get(), Payload{0, levelIndex});
}

std::string GameControllerv2::BackScene() { return Instance ? Instance->backScene : "Menu"; }

void GameControllerv2::LoadLevelNext() {
    if (backScene != "Menu") {
        engine().LoadScene(backScene);
        return;
    }
    engine().LoadScene("Game");
    engine::Ref<Main> m = FindMain(engine());
    ChooseLevel(levelIndex + 1);
    m->Notify(GameEvents::LoadMap, m.Get(), Payload{0, levelIndex});
}

}  // namespace slipway
