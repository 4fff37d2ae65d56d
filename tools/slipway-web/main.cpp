// main.cpp: the web build of Slipway: the game in a page, its assets packed beside it.
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PageAddress.h"
#include "engine/platform/web/BrowserAccess.h"
#include "engine/platform/web/BrowserClipboard.h"
#include "engine/platform/web/BrowserDataFolder.h"
#include "engine/platform/web/BrowserPreferenceStore.h"
#include "engine/platform/web/BrowserRun.h"
#include "engine/platform/web/PackedFonts.h"
#include "scenes/CodedStart.h"
#include "scenes/GameStart.h"
#include "tools/slipway-web/PageLink.h"

using namespace slipway;

namespace {

// The packed assets are mounted here before main runs (see the web build in CMakeLists.txt).
constexpr const char* kAssets = "/assets";

}  // namespace

int main() {
    static Game game;  // the page outlives main
    engine::PageAddress::Set(ThisPageAddress());
    engine::Clipboard::SetWriter(engine::BrowserClipboard());
    // A link to a level (".../#CODE") opens it at once; a damaged one is said, and not played.
    std::optional<CodedStart> coded;
    std::string linkProblem;
    if (const std::string code = LinkedCode(); !code.empty()) {
        try {
            coded = StartFromCode(code);
        } catch (const LevelCodeError& e) {
            linkProblem = e.what();
        }
    }
    try {
        // The browser's wish for calm motion counts from the first scene on.
        engine::WatchBrowserMotionWish();
        // The log file and the analytics outbox live in the folder kept in IndexedDB.
        game = StartGame({.assets = kAssets,
                          .fonts = std::make_shared<engine::PackedFonts>(),
                          .dataFolder = engine::BrowserDataFolder(),
                          .prefs = engine::BrowserPreferenceStore::Open(),
                          .savePlace = "browser storage"});  // where the store keeps progress
        if (coded) StartWith(*coded, *game.data);
        OpenFirstScene(game, coded ? std::optional<std::string>("Game") : std::nullopt);
    } catch (const engine::EngineError& e) {
        engine::Log::Error(std::string("slipway: ") + e.what());
        return 2;
    }
    if (!linkProblem.empty())
        ShowLinkNotice("The level of this link cannot be played: " + linkProblem + ".");
    FollowNewLinks();
    InstallShareQueries();
    engine::RunInBrowser(*game.engine);
    return 0;
}
