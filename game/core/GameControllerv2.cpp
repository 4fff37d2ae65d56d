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
    levelTier = 0;
    levelIndex = index;
    coded.reset();
    BetweenScenes::indexer(index + 1);
    BetweenScenes::label = std::string();
}

void GameControllerv2::ChooseCoded(CodedPlay play, const std::string& label) {
    levelTier = kCodedTier;
    levelIndex = 0;
    coded = std::move(play);
    codedLabel = label;
    // No number of the pack: analytics report such a level as level 0.
    BetweenScenes::indexer(0);
    BetweenScenes::label = label;
}

void GameControllerv2::OnCreate() {
    if (!ClaimSingleInstance(Instance, *this)) return;
    if (coded)
        ChooseCoded(*coded, codedLabel);
    else
        ChooseLevel(levelIndex);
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
    m->Notify(GameEvents::LoadMap, m.Get(), Payload{levelTier, levelIndex});
}

std::string GameControllerv2::BackScene() { return Instance ? Instance->backScene : "Menu"; }

void GameControllerv2::LoadLevelNext() {
    // A try in the editor, or a coded level, has no next level: it goes back.
    if (backScene != "Menu" || coded) {
        engine().LoadScene(backScene);
        return;
    }
    engine().LoadScene("Game");
    engine::Ref<Main> m = FindMain(engine());
    ChooseLevel(levelIndex + 1);
    m->Notify(GameEvents::LoadMap, m.Get(), Payload{0, levelIndex});
}

}  // namespace slipway
