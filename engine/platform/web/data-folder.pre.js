// data-folder.pre.js: before the game starts, the data folder "/data" is mounted on the
// browser's IndexedDB and filled with what earlier visits wrote there (the log file and
// whatever else the game keeps as files). BrowserDataFolder.cpp writes it back.
Module["preRun"] = [].concat(Module["preRun"] || [], function () {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    addRunDependency("slipway-data");
    FS.syncfs(true, function (error) {
        if (error) console.warn("slipway: the stored files could not be read: " + error);
        removeRunDependency("slipway-data");
    });
});
