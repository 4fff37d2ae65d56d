// phone_test.mjs: what the page costs a phone and how it looks on one: at rest it runs nothing,
// on a board it runs one frame per change of the clock, the canvas has the screen's own pixels
// (text too), and a phone held sideways is asked to turn.
//
//   node --test tests/web/phone_test.mjs     (./do web-test builds the page and runs this)
import assert from "node:assert/strict";
import {join} from "node:path";
import {test} from "node:test";

import {
    PHONE, SHOTS, centre, countColour, locate, openMenu, openScene, pageCost, pageSuite, sleep,
    tap, waitForStill,
} from "./page.mjs";

const suite = pageSuite();
const {log} = suite;

test("a page at rest runs no frame, and a board runs one per change of its clock", async () => {
    const page = await openMenu(suite.browser, suite.site.url, log);
    const menu = await pageCost(page, 2000);
    assert.equal(menu.run, 0, "the menu at rest runs no frame");
    assert.ok(menu.tasksMs <= 10, `the menu at rest took ${menu.tasksMs.toFixed(1)} ms of tasks in 2 s`);

    await openScene(page, "Level1", "Game");
    const board = await pageCost(page, 1000);
    assert.ok(board.run >= 20, `the clock runs: ${board.run} frames in a second`);
    assert.ok(board.shown >= board.run - 1, `each frame showed a new clock: ${JSON.stringify(board)}`);

    await tap(page, centre(await locate(page, "PauseButton")));
    await waitForStill(page);
    const paused = await pageCost(page, 2000);
    assert.equal(paused.run, 0, "a paused board runs no frame");
    assert.ok(paused.tasksMs <= 10, `a paused board took ${paused.tasksMs.toFixed(1)} ms in 2 s`);
    await page.close();
});

const WHITE = [255, 255, 255];

/// The level select's title, counted in canvas pixels of white ink.
async function titleInk(page) {
    return countColour(page, await locate(page, "Title"), WHITE, 60);
}

test("the canvas has the screen's own pixels, and its text is drawn in them", async () => {
    const page = await openMenu(suite.browser, suite.site.url, log);
    const pixels = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(pixels, [PHONE.width * PHONE.deviceScaleFactor, PHONE.height * PHONE.deviceScaleFactor]);
    const sharp = await titleInk(page);
    await page.screenshot({path: join(SHOTS, "menu-phone-pixels.png")});

    // The same title at one device pixel a CSS pixel covers about a ninth as many.
    await page.setViewport({...PHONE, deviceScaleFactor: 1});
    // A browser tells a new pixel ratio by a media query's change; this emulation tells none.
    await page.evaluate(() => window.dispatchEvent(new Event("resize")));
    await sleep(300);
    await waitForStill(page);
    assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]),
                     [PHONE.width, PHONE.height]);
    const plain = await titleInk(page);
    const ratio = sharp / plain;
    assert.ok(ratio > 6 && ratio < 12, `ink at 3 and 1 device pixels: ${sharp} and ${plain}`);
    await page.close();
});

test("a phone held sideways is asked to turn, and the game waits meanwhile", async () => {
    const page = await openMenu(suite.browser, suite.site.url, log);
    await openScene(page, "Level1", "Game");
    await page.setViewport({...PHONE, width: PHONE.height, height: PHONE.width, isLandscape: true});
    await sleep(300);
    const shown = await page.evaluate(() => {
        const hint = document.getElementById("turn");
        return getComputedStyle(hint).display !== "none" ? hint.textContent.trim() : null;
    });
    assert.equal(shown, "Turn your phone upright to play");
    await page.screenshot({path: join(SHOTS, "sideways.png")});
    const clock = await page.evaluate(() => Module.slipwayText("TimeText"));
    await sleep(500);
    assert.equal(await page.evaluate(() => Module.slipwayText("TimeText")), clock, "the clock waits");

    await page.setViewport(PHONE);
    await sleep(500);
    assert.notEqual(await page.evaluate(() => Module.slipwayText("TimeText")), clock, "and goes on");
    await page.close();
});
