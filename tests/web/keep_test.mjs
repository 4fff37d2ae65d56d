// keep_test.mjs: what the web build keeps in the browser across reloads: a colour bought in the
// shop and worn by the ball, the sound switch, and the log file and analytics outbox in the
// data folder, with the page's pause and quit recorded in them.
//
//   node --test tests/web/keep_test.mjs      (./do web-test builds the page and runs this)
//
// Screenshots go to build/web-test/ (or $SLIPWAY_WEB_SHOTS): shop, settings.
import assert from "node:assert/strict";
import {join} from "node:path";
import {test} from "node:test";

import {
    PHONE, SHOTS, centre, countColour, launchBrowser, locate, makeProfile, openMenu as openMenuOf,
    openPhonePage, openScene, pageSuite, playMoves, removeProfile, sleep, storedFile, storedItem,
    storedProgress, tap, waitForScene, waitForStill,
} from "./page.mjs";

const PURPLE = [185, 0, 255];  // shop colour 7
const NOTICE_RED = [231, 76, 60];  // the strip of "Progress cannot be saved"
const WHOLE_SCREEN = {x: 0, y: 0, width: 390, height: 844};

const suite = pageSuite({browser: false});
const {log} = suite;

/// A browser on a profile of its own for one test, closed and removed afterwards.
async function withBrowser(body) {
    const profile = await makeProfile();
    const browser = await launchBrowser(profile);
    try {
        await body(browser);
    } finally {
        await browser.close();
        await removeProfile(profile);
    }
}

const openMenu = (browser) => openMenuOf(browser, suite.site.url, log);

async function reloadToMenu(page) {
    await page.reload();
    await waitForScene(page, "Menu");
    await waitForStill(page);
}

/// How much of the screen shows the purple ball while level 1 is open.
async function purpleOnBoard(page) {
    await openScene(page, "Level1", "Game");
    return countColour(page, WHOLE_SCREEN, PURPLE, 40);
}

test("a colour bought in the shop is kept and the ball wears it after a reload", () =>
    withBrowser(async (browser) => {
        const page = await openMenu(browser);
        assert.equal(await purpleOnBoard(page), 0, "a fresh ball is white");

        await reloadToMenu(page);
        await openScene(page, "ShopButton", "Shop");
        await tap(page, centre(await locate(page, "Color7")));  // opens it for 23 coins
        await waitForStill(page);
        assert.equal(await storedItem(page, "Money"), "i:92");
        assert.equal(await storedItem(page, "OpenedColors"), "s:0 7");
        assert.equal(await storedItem(page, "Color"), null, "opening a colour does not choose it");
        await tap(page, centre(await locate(page, "Color7")));  // rides it
        await waitForStill(page);
        assert.equal(await storedItem(page, "Color"), "i:7");
        const preview = await locate(page, "CurrentColor");
        assert.ok(await countColour(page, preview, PURPLE, 40) > 500, "the preview shows purple");
        await page.screenshot({path: join(SHOTS, "shop.png")});

        await reloadToMenu(page);
        assert.ok(await purpleOnBoard(page) > 100, "the ball wears the colour after a reload");
        await page.close();
    }));

/// The music's voices: playing, or waiting for the context or their clip.
const music = (page) => page.evaluate(() => ({
    state: Module.slipwayAudio.context?.state,
    voices: Module.slipwayAudio.voices.size + Module.slipwayAudio.waiting.size}));

/// Opens the settings, checks the shown switch, turns it over and checks what was stored.
async function turnSound(page, from, to, stored) {
    await openScene(page, "SettingsButton", "Settings");  // the touch wakes the page's sound
    assert.equal(await page.evaluate((n) => Module.slipwayLocate(n), "Sound" + to), null);
    await tap(page, centre(await locate(page, "Sound" + from)));
    await waitForStill(page);
    assert.equal(await storedItem(page, "Sound"), stored);
    assert.equal(await page.evaluate((n) => Module.slipwayLocate(n), "Sound" + from), null);
    assert.ok(await locate(page, "Sound" + to), `the switch shows ${to}`);
}

test("the sound switch is kept after a reload, and the music follows it", () =>
    withBrowser(async (browser) => {
        const page = await openMenu(browser);
        // A fresh install reads "Sound" as off.
        await turnSound(page, "Off", "On", "i:1");
        await page.screenshot({path: join(SHOTS, "settings.png")});
        await reloadToMenu(page);
        await turnSound(page, "On", "Off", "i:0");
        await reloadToMenu(page);
        await openScene(page, "SettingsButton", "Settings");
        assert.ok(await locate(page, "SoundOff"), "the switch still shows off");
        await sleep(300);
        assert.deepEqual(await music(page), {state: "running", voices: 0}, "no music");
        await tap(page, centre(await locate(page, "SoundOff")));
        await sleep(300);
        assert.deepEqual(await music(page), {state: "running", voices: 1}, "the music plays");
        await page.close();
    }));

test("the log and the outbox are kept in browser storage, with pauses and the quit in them",
     () => withBrowser(async (browser) => {
         const page = await openMenu(browser);
         await openScene(page, "Level1", "Game");
         // Out of focus and back, then hidden and back: each return is a resume.
         await page.evaluate(() => {
             window.dispatchEvent(new Event("blur"));
             window.dispatchEvent(new Event("focus"));
             const hidden = (value) => {
                 Object.defineProperty(document, "hidden", {value, configurable: true});
                 Object.defineProperty(document, "visibilityState",
                                       {value: value ? "hidden" : "visible", configurable: true});
                 document.dispatchEvent(new Event("visibilitychange"));
             };
             hidden(true);
             hidden(false);
         });
         // Leaving the page in the middle of level 1 ends the run.
         await reloadToMenu(page);

         const lines = (await storedFile(page, "GameLog.log") || "").split("\n");
         const resumes = lines.filter((line) => line.includes("PAUSE: Facebook app activated"));
         assert.equal(resumes.length, 2, "one resume for each return:\n" + lines.join("\n"));
         const records = (await storedFile(page, "analytics-outbox.jsonl") || "")
                             .split("\n").filter(Boolean).map((line) => JSON.parse(line));
         const events = records.map((r) => r.name || r.type);
         const exit = records.find((r) => r.name === "GameExit");
         assert.ok(exit, "the quit recorded GameExit: " + JSON.stringify(events));
         assert.deepEqual(exit.parameters, {level_id: 1});
         assert.ok(events.indexOf("LevelEntered") < events.indexOf("GameExit"),
                   JSON.stringify(events));
         // The second visit added its own activation after the first visit's records.
         assert.ok(events.lastIndexOf("activation") > events.indexOf("GameExit"),
                   JSON.stringify(events));
         await page.close();
     }));

test("stored files that could not be read on a visit are not written over by it", () =>
    withBrowser(async (browser) => {
        let page = await openMenu(browser);
        await reloadToMenu(page);  // the first visit's lines are stored when it ends
        const stored = await storedFile(page, "GameLog.log");
        assert.match(stored, /Awake: Facebook app activated/);
        await page.close();

        // A visit on which IndexedDB refuses to open until the game runs, then works again.
        page = await browser.newPage();
        await page.evaluateOnNewDocument(() => {
            const open = IDBFactory.prototype.open;
            IDBFactory.prototype.open = function (...args) {
                if (!window.slipwayLetOpen) throw new DOMException("refused", "UnknownError");
                return open.apply(this, args);
            };
        });
        await page.goto(suite.site.url);
        await waitForScene(page, "Menu");
        await page.evaluate(() => { window.slipwayLetOpen = true; });
        await sleep(2500);  // past a routine write-back
        await page.evaluate(() => window.dispatchEvent(new Event("pagehide")));
        await sleep(300);
        await page.close();

        page = await openMenu(browser);
        const after = await storedFile(page, "GameLog.log");
        assert.ok(after.startsWith(stored), "the earlier lines are still there:\n" + after);
        await page.close();
    }));

test("a win that browser storage refuses to keep is told on screen then", () =>
    withBrowser(async (browser) => {
        // Storage that is full for the progress alone, as a nearly full quota can be.
        const page = await openPhonePage(browser, suite.site.url, log, () => {
            const setItem = Storage.prototype.setItem;
            Storage.prototype.setItem = function (key, value) {
                if (key === "slipway:LastSave") throw new DOMException("full", "QuotaExceededError");
                return setItem.call(this, key, value);
            };
        });
        await waitForScene(page, "Menu");
        await waitForStill(page);
        const top = {x: 0, y: 0, width: PHONE.width, height: 70};
        assert.equal(await countColour(page, top, NOTICE_RED), 0, "no notice before the win");

        await tap(page, centre(await locate(page, "Level1")));
        await waitForScene(page, "Game");
        await sleep(500);
        await playMoves(page, ["up", "right"]);  // up to the coin, then out through the exit
        await locate(page, "WinScreen", 8000);
        await locate(page, "SaveNotice");
        await sleep(500);
        await page.screenshot({path: join(SHOTS, "win-not-kept.png")});
        assert.ok(await countColour(page, top, NOTICE_RED) > 1000, "the notice shows at the top");
        assert.equal(await storedProgress(page), null, "nothing was kept, as the notice says");
        await page.close();
    }));

