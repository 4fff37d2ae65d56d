// touch_test.mjs: touch as a phone player expects it: a touch the system cancels does nothing,
// a second finger is followed once the first lifts, a tap may drift 10 px, the mouse wheel
// scrolls the level select, and the vibration switch buzzes the phone only while it is on.
//
//   node --test tests/web/touch_test.mjs     (./do web-test builds the page and runs this)
import assert from "node:assert/strict";
import {test} from "node:test";

import {
    PHONE, SLIDE_MS, centre, locate, openMenu, openPhonePage, openScene, pageSuite, playMoves,
    sleep, waitForScene, waitForStill,
} from "./page.mjs";

const suite = pageSuite();
const {log} = suite;

/// Fingers on the page's touch screen through DevTools: each call gives the fingers down
/// after it, [x, y, id] (a finger left out lifts; none left: `touchEnd`, or `touchCancel`).
async function fingers(page) {
    const session = await page.createCDPSession();
    return (type, points = []) => session.send("Input.dispatchTouchEvent", {
        type, touchPoints: points.map(([x, y, id = 0]) => ({x, y, id}))});
}

const steps = (page) => page.evaluate(() => Module.slipwayText("Steps"));
const frame = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));

async function levelOne(browser) {
    const page = await openMenu(browser, suite.site.url, log);
    await openScene(page, "Level1", "Game");
    return page;
}

test("a touch the system cancels does nothing, on a button or on the board", async () => {
    const page = await levelOne(suite.browser);
    const touch = await fingers(page);
    // A cancelled touch on the Menu button leaves the board where it is.
    const menu = centre(await locate(page, "MenuButton"));
    await touch("touchStart", [[menu.x, menu.y]]);
    await frame(page);
    await touch("touchCancel");
    await sleep(600);
    assert.equal(await page.evaluate(() => Module.slipwayScene()), "Game", "Menu was not pressed");

    // A touch that never moved (a tap would move the ball down, into the wall: one step), and
    // a drag up to the coin, each cancelled.
    const middle = [PHONE.width / 2, PHONE.height / 2];
    await touch("touchStart", [middle]);
    await frame(page);
    await touch("touchCancel");
    await touch("touchStart", [middle]);
    for (const dy of [-60, -120, -160]) {
        await frame(page);
        await touch("touchMove", [[middle[0], middle[1] + dy]]);
    }
    await touch("touchCancel");
    await sleep(600);
    assert.equal(await steps(page), "0", "no cancelled touch was a move");

    // The next touches work as usual: up to the coin, then out through the exit.
    await playMoves(page, ["up"]);
    assert.equal(await steps(page), "1");
    await playMoves(page, ["right"]);
    await locate(page, "WinScreen", 8000);
    await page.close();
});

test("when the first of two fingers lifts, the second is followed", async () => {
    const page = await levelOne(suite.browser);
    const touch = await fingers(page);
    const first = [120, 300, 1], second = [260, 560, 2];
    await touch("touchStart", [first]);
    await frame(page);
    await touch("touchStart", [first, second]);
    await frame(page);
    await touch("touchMove", [second]);  // the first finger lifts
    for (const dy of [-60, -120, -180]) {  // the second swipes up
        await frame(page);
        await touch("touchMove", [[second[0], second[1] + dy, 2]]);
    }
    await frame(page);
    await touch("touchEnd");
    await sleep(SLIDE_MS);
    // The ball went up to the coin (the first finger's lift was no tap, which would have
    // counted a move down into the wall): right now leaves through the exit.
    await playMoves(page, ["right"]);
    await locate(page, "WinScreen", 8000);
    await page.close();
});

test("a tap on a card that drifts 9 px still opens its level", async () => {
    const page = await openMenu(suite.browser, suite.site.url, log);
    const touch = await fingers(page);
    const card = centre(await locate(page, "Level1"));
    await touch("touchStart", [[card.x, card.y]]);
    for (const dx of [3, 6, 9]) {
        await frame(page);
        await touch("touchMove", [[card.x + dx, card.y + dx / 3]]);
    }
    await frame(page);
    await touch("touchEnd");
    await waitForScene(page, "Game");
    await page.close();
});

test("the mouse wheel scrolls the level select in a desktop browser", async () => {
    const page = await suite.browser.newPage();
    page.on("console", (message) => log.push(message.text()));
    await page.setViewport({width: 1280, height: 800});
    await page.goto(suite.site.url);
    await waitForScene(page, "Menu");
    await waitForStill(page);
    const before = await locate(page, "Level1");
    await page.mouse.move(640, 400);
    await page.mouse.wheel({deltaY: 300});  // three notches towards the player: further on
    await waitForStill(page);
    const after = await locate(page, "Level1");
    assert.ok(after.x < before.x - 100, `the cards moved left: ${before.x} -> ${after.x}`);
    await page.mouse.wheel({deltaY: -300});
    await waitForStill(page);
    assert.ok(Math.abs((await locate(page, "Level1")).x - before.x) < 2, "and back");
    await page.close();
});

test("the phone buzzes at a coin and a win only while the vibration switch is on", async () => {
    const page = await openPhonePage(suite.browser, suite.site.url, log, () => {
        window.slipwayBuzzes = [];
        navigator.vibrate = (pattern) => { window.slipwayBuzzes.push(pattern); return true; };
    });
    await waitForScene(page, "Menu");
    await waitForStill(page);
    const buzzes = () => page.evaluate(() => window.slipwayBuzzes);
    const winLevelOne = async () => {
        await openScene(page, "Level1", "Game");
        await playMoves(page, ["up", "right"]);
        await locate(page, "WinScreen", 8000);
    };
    await winLevelOne();
    assert.deepEqual(await buzzes(), [], "the switch is off until it is turned on");

    await page.keyboard.press("Escape");
    await waitForScene(page, "Menu");
    await waitForStill(page);
    await openScene(page, "SettingsButton", "Settings");
    await openScene(page, "VibrationOff", "Settings");  // turns it on
    assert.ok(await locate(page, "VibrationOn"));
    await page.keyboard.press("Escape");
    await waitForScene(page, "Menu");
    await waitForStill(page);
    await winLevelOne();
    assert.deepEqual(await buzzes(), [[25], [60, 80, 60]], "a tick at the coin, two at the win");
    await page.close();
});
