// BrowserDataFolder.cpp: the IndexedDB-backed data folder and its write-back.
#include "engine/platform/web/BrowserDataFolder.h"

#include <emscripten.h>

namespace engine {
namespace {

// clang-format off
EM_JS(void, slipway_data_flush, (), {
    if (Module.slipwayFlushing) return;
    Module.slipwayFlushing = true;
    FS.syncfs(
        false, function(error) {
            Module.slipwayFlushing = false;
            if (error) console.warn("slipway: the data folder could not be stored: " + error);
        });
});
// clang-format on

}  // namespace

std::filesystem::path BrowserDataFolder() { return "/data"; }

void FlushBrowserDataFolder() { slipway_data_flush(); }

}  // namespace engine
