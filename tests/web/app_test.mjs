// app_test.mjs: the page as an installed app: Chromium finds it installable, it asks to keep
// its storage, it opens with the server gone once it was visited, it takes a new build at
// once, and a download that fails says which file and offers a Retry.
//
//   node --test tests/web/app_test.mjs       (./do web-test builds the page and runs this)
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {appendFile, cp, mkdtemp, readFile, rename, rm} from "node:fs/promises";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {test} from "node:test";

import {
    PAGE_DIR, ROOT, launchBrowser, makeProfile, openMenu, pageSuite, removeProfile, servePage,
    waitForFirstFrame, waitForScene,
} from "./page.mjs";

const suite = pageSuite({browser: false});
const {log} = suite;

/// A browser on a profile of its own and a copy of the page served on a port of its own, for
/// one test; all removed afterwards.
async function withCopy(body) {
    const dir = await mkdtemp(join(tmpdir(), "slipway-page-"));
    await cp(PAGE_DIR, dir, {recursive: true});
    const profile = await makeProfile();
    const browser = await launchBrowser(profile);
    try {
        await body({dir, browser});
    } finally {
        await browser.close();
        await removeProfile(profile);
        await rm(dir, {recursive: true, force: true});
    }
}

/// Width and height of a PNG, from its header.
function pngSize(bytes) {
    assert.equal(bytes.toString("latin1", 1, 4), "PNG");
    return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

/// The page's caches once its service worker runs (within 10 s).
const workerReady = (page) => page.evaluate(async () => {
    const late = new Promise((_, fail) => setTimeout(() => fail(new Error("no service worker")), 10000));
    await Promise.race([navigator.serviceWorker.ready, late]);
    return (await caches.keys()).filter((name) => name.startsWith("slipway-"));
});

test("Chromium finds the page installable, with its icons, and the page asks to keep its storage",
     () => withCopy(async ({dir, browser}) => {
         const site = await servePage(dir);
         try {
             const page = await browser.newPage();
             await page.evaluateOnNewDocument(() => {
                 window.slipwayPersistAsked = 0;
                 const persist = navigator.storage.persist.bind(navigator.storage);
                 navigator.storage.persist = () => { ++window.slipwayPersistAsked; return persist(); };
             });
             await page.goto(site.url);
             await waitForFirstFrame(page);
             await workerReady(page);
             const session = await page.createCDPSession();
             const {installabilityErrors} = await session.send("Page.getInstallabilityErrors");
             assert.deepEqual(installabilityErrors, []);
             const {errors, data} = await session.send("Page.getAppManifest");
             assert.deepEqual(errors, []);
             const manifest = JSON.parse(data);
             assert.equal(manifest.orientation, "portrait");
             assert.ok(["standalone", "fullscreen"].includes(manifest.display));
             const icons = manifest.icons.map((icon) => [icon.sizes, icon.purpose || "any"]);
             for (const wanted of [["192x192", "any"], ["512x512", "any"], ["512x512", "maskable"]])
                 assert.ok(icons.some((i) => i[0] === wanted[0] && i[1] === wanted[1]), JSON.stringify(icons));
             for (const icon of manifest.icons) {
                 const size = pngSize(await readFile(join(dir, icon.src)));
                 assert.equal(size.join("x"), icon.sizes, icon.src);
             }
             const apple = await page.evaluate(
                 () => document.querySelector("link[rel=apple-touch-icon]").getAttribute("href"));
             assert.deepEqual(pngSize(await readFile(join(dir, apple))), [180, 180]);
             assert.equal(await page.evaluate(() => window.slipwayPersistAsked), 1);
             await page.close();
         } finally {
             site.close();
         }
     }));

test("once visited the page opens with the server gone, and a new build shows on the next visit",
     () => withCopy(async ({dir, browser}) => {
         let site = await servePage(dir);
         const port = site.server.address().port;
         try {
             const page = await openMenu(browser, site.url, log);
             const first = await page.evaluate(() => BUILD);
             assert.deepEqual(await workerReady(page), ["slipway-" + first]);

             site.close();
             await page.reload();
             await waitForScene(page, "Menu");
             assert.equal(await page.evaluate(() => BUILD), first);

             // A new build: one of the game's files changes, and the build is named again.
             await appendFile(join(dir, "slipway.js"), "\n");
             const files = ["slipway.js", "slipway.wasm", "slipway.data", "icon-192.png",
                            "icon-512.png", "icon-maskable-512.png", "apple-touch-icon.png"];
             execFileSync("python3", [join(ROOT, "tools", "slipway-web", "stamp_page.py"), dir,
                                      join(ROOT, "tools", "slipway-web"), ...files]);
             site = await servePage(dir, port);
             await page.reload();
             await waitForScene(page, "Menu");
             const second = await page.evaluate(() => BUILD);
             assert.notEqual(second, first, "the first visit after the build shows it");
             await page.waitForFunction(
                 async (name) => JSON.stringify(await caches.keys()) === JSON.stringify([name]),
                 {timeout: 10000}, "slipway-" + second);
             await page.close();
         } finally {
             site.close();
         }
     }));

test("a failed download says which file failed and why, and Retry starts the game",
     () => withCopy(async ({dir, browser}) => {
         const site = await servePage(dir);
         try {
             const status = (page) => page.waitForFunction(
                 () => document.querySelector("#status button") &&
                       document.getElementById("status").textContent, {timeout: 10000})
                 .then((text) => text.jsonValue());

             await rename(join(dir, "slipway.wasm"), join(dir, "slipway.wasm.gone"));
             let page = await browser.newPage();
             await page.goto(site.url);
             assert.match(await status(page), /slipway\.wasm: the server answered 404 Not Found/);
             await rename(join(dir, "slipway.wasm.gone"), join(dir, "slipway.wasm"));
             await page.click("#status button");
             await waitForFirstFrame(page);
             await page.close();

             // The connection drops while the levels download (on a visit with no service
             // worker yet: the one the game just installed would answer from its cache).
             const fresh = await browser.createBrowserContext();
             page = await fresh.newPage();
             await page.setRequestInterception(true);
             page.on("request", (request) => request.url().includes("slipway.data")
                                                 ? request.abort("connectionreset")
                                                 : request.continue());
             await page.goto(site.url);
             assert.match(await status(page), /slipway\.data: the connection failed/);
             await fresh.close();
         } finally {
             site.close();
         }
     }));
