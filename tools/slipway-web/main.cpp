// main.cpp: the web build of Slipway: the game in a page, its assets packed beside it.
#include <emscripten/eventloop.h>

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

// What the start-up hands to its later tasks; the page outlives main.
struct PageStart {
    StartChoices choices;
    Game game;
    std::optional<CodedStart> coded;
    std::string linkProblem;
};

// Runs a step of the start-up; false, with its error logged, when it fails.
template <class Step>
bool StartStep(Step step) {
    try {
        step();
        return true;
    } catch (const engine::EngineError& e) {
        engine::Log::Error(std::string("slipway: ") + e.what());
        return false;
    }
}

// The first scene, the link's notice and the frame loop: the third task of the start-up.
void OpenGame(void* data) {
    PageStart& start = *static_cast<PageStart*>(data);
    if (!StartStep([&] {
            if (start.coded) StartWith(*start.coded, *start.game.data);
            OpenFirstScene(start.game,
                           start.coded ? std::optional<std::string>("Game") : std::nullopt);
        }))
        return;
    if (!start.linkProblem.empty())
        ShowLinkNotice("The level of this link cannot be played: " + start.linkProblem + ".");
    FollowNewLinks();
    InstallShareQueries();
    engine::RunInBrowser(*start.game.engine);
}

// The pack's tier and the progress records: the second task of the start-up.
void LoadPack(void* data) {
    PageStart& start = *static_cast<PageStart*>(data);
    if (StartStep([&] { LoadGameData(start.game, start.choices); }))
        emscripten_set_timeout(OpenGame, 0, &start);
}

}  // namespace

int main() {
    static PageStart start;
    engine::PageAddress::Set(ThisPageAddress());
    engine::Clipboard::SetWriter(engine::BrowserClipboard());
    // A link to a level (".../#CODE") opens it at once; a damaged one is said, and not played.
    if (const std::string code = LinkedCode(); !code.empty()) {
        try {
            start.coded = StartFromCode(code);
        } catch (const LevelCodeError& e) {
            start.linkProblem = e.what();
        }
    }
    const bool begun = StartStep([&] {
        // The browser's wish for calm motion counts from the first scene on.
        engine::WatchBrowserMotionWish();
        // The log file and the analytics outbox live in the folder kept in IndexedDB.
        start.choices = {.assets = kAssets,
                         .fonts = std::make_shared<engine::PackedFonts>(),
                         .dataFolder = engine::BrowserDataFolder(),
                         .prefs = engine::BrowserPreferenceStore::Open(),
                         .savePlace = "browser storage"};  // where the store keeps progress
        start.game = BeginGame(start.choices);
    });
    if (!begun) return 2;
    // The settings, reading the pack and building the first scene each take a while: in
    // three tasks, one after the other, the page is never held up by two at once.
    emscripten_set_timeout(LoadPack, 0, &start);
    return 0;
}
