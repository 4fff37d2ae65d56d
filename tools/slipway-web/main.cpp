// main.cpp: the web build of Slipway: the game in a page, its assets packed beside it.
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/web/BrowserDataFolder.h"
#include "engine/platform/web/BrowserPreferenceStore.h"
#include "engine/platform/web/BrowserRun.h"
#include "engine/platform/web/PackedFonts.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/BetweenScenes.h"
#include "game/level/LevelsDBController.h"
#include "scenes/DesignerData.h"

using namespace slipway;

namespace {

// The packed assets are mounted here before main runs (see the web build in CMakeLists.txt).
constexpr const char* kAssets = "/assets";

struct Game {
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::shared_ptr<DesignerData> data;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace

int main() {
    static Game game;  // the page outlives main
    try {
        engine::Resources::SetRoot(kAssets);
        engine::FontSource::Use(std::make_shared<engine::PackedFonts>());
        game.prefs = engine::BrowserPreferenceStore::Open();
        engine::PlayerPrefs::Use(game.prefs.get());
        // The log file and the analytics outbox live in the folder kept in IndexedDB.
        engine::Application::SetPersistentDataPath(engine::BrowserDataFolder());
        LevelsDBController::SetDataFolder(engine::BrowserDataFolder());
        game.data = LoadDesignerData();
        game.data->savePlace = "browser storage";  // where the store keeps progress here
        BetweenScenes::indexer(game.data->startLevelIndex + 1);
        game.engine = std::make_unique<engine::Engine>(MakeBuildList(game.data));
        game.engine->LoadSceneNow(game.engine->buildList().front().name);
    } catch (const engine::EngineError& e) {
        engine::Log::Error(std::string("slipway: ") + e.what());
        return 2;
    }
    engine::RunInBrowser(*game.engine);
    return 0;
}
