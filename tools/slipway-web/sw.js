// sw.js: keeps the page's files on the first visit and serves them when the server cannot be
// reached, so the game opens offline. Its cache is named by the build: a new build is a new
// worker, which keeps the new files and drops the old ones at once.
//
// The build writes this file into the page's folder with @BUILD@ and @FILES@ filled in
// (stamp_page.py).
const BUILD = "@BUILD@";
const CACHE = "slipway-" + BUILD;
// The page itself, then everything it loads; the game's files carry the build in their URL.
const FILES = ["./", ...@FILES@];
// How long a page load waits for the server before the kept page is shown.
const NAVIGATION_WAIT_MS = 5000;

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE)
                        .then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: "no-cache"}))))
                        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names.filter((n) => n.startsWith("slipway-") && n !== CACHE)
                                                          .map((n) => caches.delete(n))))
                        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(request.mode === "navigate" ? pageFirstFromServer(request) : keptFirst(request));
});

// The page from the server when it answers in time (so a new build shows at once), else the
// kept one.
async function pageFirstFromServer(request) {
    try {
        const response = await withinTime(fetch(request), NAVIGATION_WAIT_MS);
        if (response.ok) return response;
        return (await keptPage()) || response;
    } catch (error) {
        const kept = await keptPage();
        if (kept) return kept;
        throw error;
    }
}

async function keptPage() {
    const cache = await caches.open(CACHE);
    return cache.match("./", {ignoreVary: true});
}

// A file of this build from the cache, else from the server.
async function keptFirst(request) {
    const cache = await caches.open(CACHE);
    return (await cache.match(request, {ignoreVary: true})) || fetch(request);
}

function withinTime(promise, ms) {
    return new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error("no answer within " + ms + " ms")), ms);
        promise.then((value) => { clearTimeout(timer); resolve(value); },
                     (error) => { clearTimeout(timer); reject(error); });
    });
}
