// access_test.mjs: the page for a player with a screen reader and the keyboard alone: its live
// region says the screens, the level and each slide; the buttons of each screen are real
// buttons named as the game names them; level 1 is won with keys alone and left by a screen
// reader's press on the result panel's Menu; the browser's prefers-reduced-motion is heeded.
//
// Screenshots go to build/web-test/ (or $SLIPWAY_WEB_SHOTS): keys-board, keys-won.
import assert from "node:assert/strict";
import {join} from "node:path";
import {test} from "node:test";

import {SHOTS, SLIDE_MS, openPhonePage, pageSuite, sleep, waitForScene, waitForStill} from "./page.mjs";

const suite = pageSuite();
const {log} = suite;

/// What the live region has said, a line each.
const said = (page) => page.evaluate(() =>
    [...document.querySelectorAll("#said p")].map((p) => p.textContent));
/// The page's buttons over the canvas, by their names.
const buttons = (page) => page.evaluate(() =>
    [...document.querySelectorAll("#buttons button")].map((b) => b.textContent));
/// Waits until the page's button named `name` holds the page's focus.
const focusOn = (page, name) => page.waitForFunction(
    (n) => document.activeElement?.closest("#buttons") && document.activeElement.textContent === n,
    {timeout: 5000}, name);
/// Waits until the page has a button named `name` over the canvas.
const buttonNamed = (page, name) => page.waitForFunction(
    (n) => [...document.querySelectorAll("#buttons button")].some((b) => b.textContent === n),
    {timeout: 5000}, name);

/// Waits until the live region has said a line holding `words`; resolves to that line.
async function heard(page, words, timeout = 8000) {
    const handle = await page.waitForFunction(
        (w) => [...document.querySelectorAll("#said p")].map((p) => p.textContent)
            .find((line) => line.includes(w)),
        {timeout}, words);
    return handle.jsonValue();
}

test("level 1 is won with the keyboard alone while the live region tells each slide", async () => {
    const page = await openPhonePage(suite.browser, suite.site.url, log);
    await waitForScene(page, "Menu");
    await waitForStill(page);
    assert.ok(await page.evaluate(() => document.getElementById("said").getAttribute("aria-live")),
              "the region is live");
    assert.match(await heard(page, "Level menu"), /Tab moves through the levels/);
    const menu = await buttons(page);
    for (const name of ["Level 1", "Shop", "Settings"])
        assert.ok(menu.includes(name), `the menu's buttons: ${JSON.stringify(menu)}`);

    await page.keyboard.press("Tab");
    await focusOn(page, "Level 1");
    await page.keyboard.press("Enter");
    await waitForScene(page, "Game");
    assert.equal(await heard(page, "Level 1."),
                 "Level 1. The ball is at row 4, column 2. 1 coin to take. The exit is at row 2, " +
                 "column 5, closed until a coin is taken. Ways: up 2, right 2.");
    await buttonNamed(page, "Pause");
    const board = await buttons(page);
    for (const name of ["Hint", "Pause", "Replay", "Menu"])  // nothing to undo yet
        assert.ok(board.includes(name), `the board's buttons: ${JSON.stringify(board)}`);
    await page.screenshot({path: join(SHOTS, "keys-board.png")});

    await page.keyboard.press("ArrowUp");
    assert.match(await heard(page, "slid up"),
                 /^slid up 2 cells, took a coin, no coins left\. The exit is open\. Now at row 2, column 2\./);
    await sleep(SLIDE_MS);  // the ball at rest before the next key
    await page.keyboard.press("ArrowRight");
    assert.equal(await heard(page, "slid right"),
                 "slid right 3 cells, out through the exit: level complete, 3 stars in 2 moves.");

    // The result panel: Tab reaches its buttons; a screen reader's press on Menu (a click on
    // the page's button) leaves for the menu.
    await buttonNamed(page, "Next level");
    await page.keyboard.press("Tab");
    await focusOn(page, "Next level");
    await page.screenshot({path: join(SHOTS, "keys-won.png")});
    assert.deepEqual(await buttons(page), ["Next level", "Replay", "Menu"],
                     "only the panel's buttons: it covers the board's");
    await page.evaluate(() =>
        [...document.querySelectorAll("#buttons button")].find((b) => b.textContent === "Menu").click());
    await waitForScene(page, "Menu");
    assert.ok((await said(page)).length > 0);
    await page.close();
});

test("the browser's wish for calm motion shows on the settings switch until it is turned", async () => {
    for (const wish of ["reduce", "no-preference"]) {
        const page = await suite.browser.newPage();
        page.on("console", (message) => log.push(message.text()));
        await page.emulateMediaFeatures([{name: "prefers-reduced-motion", value: wish}]);
        await page.setViewport({width: 390, height: 844});
        await page.goto(suite.site.url);
        await waitForScene(page, "Menu");
        await waitForStill(page);
        // Shift+Tab reaches Settings, the last button in sight.
        await page.keyboard.down("Shift");
        await page.keyboard.press("Tab");
        await page.keyboard.up("Shift");
        await focusOn(page, "Settings");
        await page.keyboard.press("Enter");
        await waitForScene(page, "Settings");
        await buttonNamed(page, "Back");
        const names = await buttons(page);
        assert.ok(names.includes(wish === "reduce" ? "Reduce motion: on" : "Reduce motion: off"),
                  `${wish}: ${JSON.stringify(names)}`);
        await page.close();
    }
});
