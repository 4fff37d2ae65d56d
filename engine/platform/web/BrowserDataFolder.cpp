// BrowserDataFolder.cpp: the IndexedDB-backed data folder and its write-back.
#include "engine/platform/web/BrowserDataFolder.h"

#include <emscripten.h>

namespace engine {
namespace {

// One write-back at a time, through emscripten's IDBFS; one asked for during another runs
// after it, so what was written in between is not left out. When no file changed since the
// last one, nothing is done: IDBFS would read the whole database to find that out.
// clang-format off
EM_JS(void, slipway_data_sync, (), {
    if (Module.slipwayDataUnread) return;
    if (Module.slipwayFlushing) {
        Module.slipwayFlushAgain = true;
        return;
    }
    let stamp = "";
    IDBFS.getLocalSet({mountpoint: "/data"}, function(error, local) {
        if (!error)
            stamp = JSON.stringify(Object.keys(local.entries).map((path) => [path, +local.entries[path].timestamp]));
    });
    if (stamp && stamp === Module.slipwayDataStamp) return;
    Module.slipwayDataStamp = stamp;
    Module.slipwayFlushing = true;
    FS.syncfs(
        false, function(error) {
            Module.slipwayFlushing = false;
            if (error) Module.slipwayDataStamp = "";  // tried again next time
            // Said once for each cause, not at every try.
            if (error && Module.slipwayFlushError !== String(error)) {
                Module.slipwayFlushError = String(error);
                console.warn("slipway: the data folder could not be stored: " + error);
            }
            if (Module.slipwayFlushAgain) {
                Module.slipwayFlushAgain = false;
                _slipway_data_flush_again();
            }
        });
});
// clang-format on

// For a page that is hiding or closing and may get no more time: every file of the folder
// goes into one transaction, in the form IDBFS keeps it, all asked for now and committed at
// once, with no wait for a reply in between. Files removed since the last write-back stay
// stored until the next one. False when the database is not open.
// clang-format off
EM_JS(int, slipway_data_store_now, (), {
    if (Module.slipwayDataUnread) return 1;  // nothing may be written back
    const db = IDBFS.dbs["/data"];
    if (!db) return 0;
    try {
        const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
        const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        IDBFS.getLocalSet({mountpoint: "/data"}, function(error, local) {
            if (error) throw error;
            for (const path in local.entries)
                IDBFS.loadLocalEntry(path, function(error, entry) {
                    if (error) throw error;
                    store.put(entry, path);
                });
        });
        if (transaction.commit) transaction.commit();
        return 1;
    } catch (e) {
        console.warn("slipway: the data folder could not be stored at once: " + e);
        return 0;
    }
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void slipway_data_flush_again() { slipway_data_sync(); }

std::filesystem::path BrowserDataFolder() { return "/data"; }

void FlushBrowserDataFolder(bool urgent) {
    if (urgent && slipway_data_store_now()) return;
    slipway_data_sync();
}

}  // namespace engine
