// play_test.mjs: the web build on a phone in headless Chromium: the level select, level 1 won
// with two swipes, its stars still there after a reload and after the browser restarts.
//
//   node --test tests/web/          (./do web-test builds the page and runs this)
//
// Screenshots go to build/web-test/ (or $SLIPWAY_WEB_SHOTS): menu, board, won, menu-after.
import assert from "node:assert/strict";
import {join} from "node:path";
import {test} from "node:test";

import {
    PHONE, SHOTS, centre, countColour, launchBrowser, locate, openPhonePage, pageSuite, playMoves,
    sleep, storedProgress, tap, waitForScene, waitForStill,
} from "./page.mjs";

const GOLD = [244, 196, 48];  // a star that was earned

const suite = pageSuite();
const {log} = suite;

async function levelOneStars(page) {
    const stars = await locate(page, "Level1");
    return countColour(page, stars, GOLD);
}

test("the page fills a phone's screen and sizes stay in budget", async () => {
    const page = await openPhonePage(suite.browser, suite.site.url, log);
    const shape = await page.evaluate(() => {
        const r = Module.canvas.getBoundingClientRect();
        return {x: r.x, y: r.y, width: r.width, height: r.height};
    });
    assert.deepEqual({x: shape.x, y: shape.y}, {x: 0, y: 0});
    assert.ok(Math.abs(shape.width - PHONE.width) < 1 && Math.abs(shape.height - PHONE.height) < 1,
              `the canvas covers the screen: ${JSON.stringify(shape)}`);

    // Everything the page loaded, as the server sent it (brotli).
    const sizes = await page.evaluate(() =>
        performance.getEntriesByType("resource").concat(performance.getEntriesByType("navigation"))
            .map((e) => ({name: new URL(e.name).pathname.split("/").pop() || "index.html",
                          bytes: e.encodedBodySize})));
    const total = sizes.reduce((sum, e) => sum + e.bytes, 0);
    const code = sizes.filter((e) => /\.(js|wasm)$/.test(e.name)).reduce((sum, e) => sum + e.bytes, 0);
    const first = await page.evaluate(() => Module.slipwayFirstFrame);
    console.log(`loaded ${(total / 1024).toFixed(0)} KB compressed (wasm and JS ${(code / 1024).toFixed(0)} KB); ` +
                `first frame ${first.toFixed(0)} ms after the page started`);
    assert.ok(total <= 600 * 1024, `the page loads ${total} bytes: ${JSON.stringify(sizes)}`);
    assert.ok(code <= 400 * 1024, `wasm and JS are ${code} bytes`);
    await page.close();
});

test("level 1 is won with two swipes and its stars are kept", async () => {
    let page = await openPhonePage(suite.browser, suite.site.url, log);
    await waitForScene(page, "Menu");
    // Once the splash has given way to the level select and it has settled, it draws nothing.
    const still = await waitForStill(page);
    await sleep(1000);
    assert.equal(await page.evaluate(() => Module.slipwayFrames), still, "idle frames were drawn");
    assert.equal(await levelOneStars(page), 0, "a fresh profile has earned no stars");
    await page.screenshot({path: join(SHOTS, "menu.png")});

    await tap(page, centre(await locate(page, "Level1")));
    await waitForScene(page, "Game");
    await sleep(500);
    await page.screenshot({path: join(SHOTS, "board.png")});

    // Level 1: the ball starts bottom left; up to the coin, then right out through the exit.
    await playMoves(page, ["up", "right"]);
    await locate(page, "WinScreen", 8000);
    await sleep(800);  // the panel's stars fill in
    await page.screenshot({path: join(SHOTS, "won.png")});
    // The touches woke the page's sound, and the game's clips went to it.
    const sound = await page.evaluate(() => ({
        state: Module.slipwayAudio?.context?.state, clips: Module.slipwayAudio?.buffers.size ?? 0}));
    assert.equal(sound.state, "running");
    assert.ok(sound.clips > 0, `no clip reached Web Audio: ${JSON.stringify(sound)}`);
    const stored = await storedProgress(page);
    assert.ok(stored, "the progress was stored");
    assert.deepEqual(stored.levels[0], {index: 1, isComplete: true, isLocked: false, stars: 3});

    await page.reload();
    await waitForScene(page, "Menu");
    await waitForStill(page);
    assert.ok(await levelOneStars(page) > 100, "level 1 shows its gold stars after a reload");
    await page.screenshot({path: join(SHOTS, "menu-after.png")});
    await page.close();

    // A browser that starts again on the same profile still has them.
    await suite.browser.close();
    suite.browser = await launchBrowser(suite.profile);
    page = await openPhonePage(suite.browser, suite.site.url, log);
    await waitForScene(page, "Menu");
    await waitForStill(page);
    assert.ok(await levelOneStars(page) > 100, "level 1 shows its gold stars after a restart");
    assert.deepEqual((await storedProgress(page)).levels[0].stars, 3);
    await page.close();
});
