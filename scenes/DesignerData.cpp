// DesignerData.cpp: loading the designer's assets and listing the scenes.
#include "scenes/DesignerData.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/AudioSource.h"
#include "game/analytics/FacebookController.h"
#include "game/core/DontDestroyOnLoad.h"
#include "game/core/GameControllerv2.h"
#include "game/editor/EditorSession.h"
#include "game/level/TierFile.h"
#include "game/shop/SoundSwitch.h"
#include "game/shop/VibrationSwitch.h"
#include "game/util/AccessSettings.h"
#include "scenes/GameMusic.h"
#include "scenes/Look.h"
#include "scenes/SaveNotice.h"

namespace slipway {

std::shared_ptr<DesignerData> LoadDesignerData() {
    auto data = std::make_shared<DesignerData>();
    data->tiers.push_back(LoadTier(TierResourceName(0)));
    data->tiers.push_back(std::make_shared<MapsTiers>());  // kCodedTier: filled when one opens
    data->assetsFolder = engine::Resources::Root();
    data->progress = std::make_shared<LevelsDB>();
    const size_t count = data->tiers[0]->mapLoaders.size();
    for (size_t p = 0; p < count; ++p) {
        Level record;
        record.index = static_cast<int32_t>(p + 1);
        record.isLocked = p != 0;
        data->progress->levels.push_back(record);
    }
    return data;
}

std::vector<engine::SceneDefinition> MakeBuildList(std::shared_ptr<DesignerData> data) {
    // The splash opens first and loads build index 1, the menu; a level button opens "Game".
    // "SampleScene" is the menu again, for a splash that loads the scene of that name.
    const auto menu = [data](engine::Engine& engine) { BuildMenuScene(engine, *data); };
    return {{"Splash", [data](engine::Engine& engine) { BuildSplashScene(engine, *data); }},
            {"Menu", menu},
            {"Game", [data](engine::Engine& engine) { BuildGameScene(engine, *data); }},
            {"SampleScene", menu},
            {"Shop", [data](engine::Engine& engine) { BuildShopScene(engine, *data); }},
            {"Settings", [data](engine::Engine& engine) { BuildSettingsScene(engine, *data); }},
            {"Editor", [data](engine::Engine& engine) {
                 if (!data->editor)
                     data->editor = std::make_shared<EditorSession>(EditorSession::New(7, 9));
                 BuildEditorScene(engine, *data);
             }}};
}

void BuildGameFlow(engine::Engine& engine, const DesignerData& data) {
    // Every scene is built in the look the player chose.
    look::UseHighContrast(AccessSettings::HighContrast());
    engine::Ref<engine::SceneObject> flow = engine.CreateObject("GameFlow");
    auto holder = flow->AddComponent<GameControllerv2>();
    holder->levelIndex = data.startLevelIndex;
    holder->coded = data.startCoded;
    holder->codedLabel = data.startLabel;
    holder->db = data.progress;
    flow->AddComponent<DontDestroyOnLoad>();
    auto music = flow->AddComponent<engine::AudioSource>();
    music->clip = GameMusic();
    music->loop = true;
    music->volume = kMusicVolume;
    flow->AddComponent<SoundSwitch>()->onByDefault = true;
    flow->AddComponent<VibrationSwitch>();
    WatchSaves(*flow, data);
    // An editing run reports nothing: its tries are an author's, not a player's.
    if (!data.editor) engine.CreateObject("FacebookController")->AddComponent<FacebookController>();
}

}  // namespace slipway
