// main-task.pre.js: the game's main runs in a task of its own, right after the one that
// made the runtime (compiled code, packed files, the data folder), not inside it: each is
// long on a slow phone, and one after the other they hold the page up half as long at a time.
Module["noInitialRun"] = true;
Module["postRun"] = [].concat(Module["postRun"] || [], function () {
    setTimeout(function () { callMain([]); }, 0);
});
