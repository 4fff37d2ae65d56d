// tabs_test.mjs: two tabs of one browser play on the same stored progress: what either one
// wins or buys is kept, whichever saves last.
//
//   node --test tests/web/tabs_test.mjs      (./do web-test builds the page and runs this)
import assert from "node:assert/strict";
import {test} from "node:test";

import {
    centre, locate, openMenu, openScene, pageSuite, playMoves, storedItem, storedProgress, tap,
    waitForScene, waitForStill,
} from "./page.mjs";

const suite = pageSuite();

/// Brings a tab to the front (a tab behind it draws nothing) and runs `body` on it.
async function inTab(page, body) {
    await page.bringToFront();
    await body(page);
}

async function buy(page, colour) {
    await tap(page, centre(await locate(page, "Color" + colour)));
    await waitForStill(page);
}

async function backToMenu(page) {
    await page.keyboard.press("Escape");
    await waitForScene(page, "Menu");
    await waitForStill(page);
}

// The moves that win levels 1 and 2 with three stars.
const LEVEL_ONE = ["up", "right"];
const LEVEL_TWO = ["down", "up", "right", "down", "right"];

test("two tabs keep each other's bought colours and wins", async () => {
    // Both tabs read the store before the other one writes anything.
    const a = await openMenu(suite.browser, suite.site.url, suite.log);
    const b = await openMenu(suite.browser, suite.site.url, suite.log);
    await inTab(a, (page) => openScene(page, "ShopButton", "Shop"));
    await inTab(b, (page) => openScene(page, "ShopButton", "Shop"));

    await inTab(b, (page) => buy(page, 5));
    await inTab(a, (page) => buy(page, 7));
    const opened = (await storedItem(a, "OpenedColors")).slice(2).split(" ").map(Number);
    assert.deepEqual(opened.sort(), [0, 5, 7], "the colours both tabs bought are open");

    await inTab(a, backToMenu);
    await inTab(b, async (page) => {
        await backToMenu(page);
        await openScene(page, "Level1", "Game");
        await playMoves(page, LEVEL_ONE);
        await openScene(page, "PlayBtn", "Game");  // on to level 2
        await playMoves(page, LEVEL_TWO);
        await locate(page, "WinScreen", 8000);
    });
    const afterB = await storedProgress(b);
    assert.deepEqual(afterB.levels.slice(0, 2).map((level) => level.isComplete), [true, true],
                     "tab B won levels 1 and 2: " + JSON.stringify(afterB.levels.slice(0, 3)));

    // Tab A still shows the menu it built before B's wins; its own win keeps them.
    await inTab(a, async (page) => {
        await openScene(page, "Level1", "Game");
        await playMoves(page, LEVEL_ONE);
        await locate(page, "WinScreen", 8000);
    });
    const levels = (await storedProgress(a)).levels.slice(0, 3);
    assert.deepEqual(levels.map(({isComplete, stars}) => ({isComplete, stars})),
                     [{isComplete: true, stars: 3}, {isComplete: true, stars: 3},
                      {isComplete: false, stars: 0}],
                     "both tabs' wins are kept: " + JSON.stringify(levels));
});
