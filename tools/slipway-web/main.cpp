// main.cpp: the web build of Slipway: the game in a page, its assets packed beside it.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/web/BrowserAccess.h"
#include "engine/platform/web/BrowserDataFolder.h"
#include "engine/platform/web/BrowserPreferenceStore.h"
#include "engine/platform/web/BrowserRun.h"
#include "engine/platform/web/PackedFonts.h"
#include "scenes/GameStart.h"

using namespace slipway;

namespace {

// The packed assets are mounted here before main runs (see the web build in CMakeLists.txt).
constexpr const char* kAssets = "/assets";

}  // namespace

int main() {
    static Game game;  // the page outlives main
    try {
        // The browser's wish for calm motion counts from the first scene on.
        engine::WatchBrowserMotionWish();
        // The log file and the analytics outbox live in the folder kept in IndexedDB.
        game = StartGame({.assets = kAssets,
                          .fonts = std::make_shared<engine::PackedFonts>(),
                          .dataFolder = engine::BrowserDataFolder(),
                          .prefs = engine::BrowserPreferenceStore::Open(),
                          .savePlace = "browser storage"});  // where the store keeps progress
        OpenFirstScene(game);
    } catch (const engine::EngineError& e) {
        engine::Log::Error(std::string("slipway: ") + e.what());
        return 2;
    }
    engine::RunInBrowser(*game.engine);
    return 0;
}
