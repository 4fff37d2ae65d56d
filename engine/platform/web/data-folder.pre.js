// data-folder.pre.js: the data folder "/data" is mounted on the browser's IndexedDB and filled
// with what earlier visits wrote there (the log file, the analytics outbox and whatever else
// the game keeps as files) before the game starts. BrowserDataFolder.cpp writes it back.
// The reading starts as soon as the script runs, while the WebAssembly still compiles, on the
// database that the page began to open (index.html); the game waits for it, so nothing reads
// or writes the folder before it is filled.
Module["preInit"] = [].concat(Module["preInit"] || [], function () {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    addRunDependency("slipway-data");
    Promise.resolve(Module.slipwayDataOpening).then(function (db) {
        if (db) IDBFS.dbs["/data"] = db;
        FS.syncfs(true, function (error) {
            if (error) {
                // Writing back now would replace the stored files with this visit's alone.
                Module.slipwayDataUnread = true;
                console.warn("slipway: the stored files could not be read (" + error + "); " +
                             "what the game writes to them lasts only until the page closes");
            }
            removeRunDependency("slipway-data");
        });
    });
});
