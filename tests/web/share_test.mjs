// share_test.mjs: shared levels and the day's level on the page: the page draws the same day's
// codes as the desktop build for 30 dates, a link to a level opens it and keeps its best apart,
// a damaged link is said on screen and not played, today's card opens today's level, and the
// page's clipboard takes the code.
//
// The desktop's slipway-levels must be built (./do web-test builds it).
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {existsSync} from "node:fs";
import {join} from "node:path";
import {test} from "node:test";

import {
    ROOT, SHOTS, centre, locate, openPhonePage, pageSuite, playMoves, sleep, storedItem,
    storedProgress, tap, waitForScene, waitForStill,
} from "./page.mjs";

const suite = pageSuite();
const {log} = suite;

const LEVELS_TOOL = join(ROOT, "build", "default", "slipway-levels");

function levels(...args) {
    assert.ok(existsSync(LEVELS_TOOL), `${LEVELS_TOOL} is not built (./do build)`);
    return execFileSync(LEVELS_TOOL, args, {encoding: "utf8"});
}

/// The 3-star moves `slipway-levels solve --code` prints for a code.
function threeStarMoves(code) {
    const line = levels("solve", "--code", code).split("\n").find((l) => l.startsWith("3 stars: "));
    return line.slice(line.indexOf(": ", 9) + 2).split(",");
}

/// The page's local date, as the game reads it: YYYY-MM-DD.
async function pageToday(page) {
    return page.evaluate(() => {
        const d = new Date();
        const two = (n) => String(n).padStart(2, "0");
        return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
    });
}

test("the page draws the same day's level as the desktop for 30 dates", async () => {
    const first = "2026-06-01";
    const start = Date.now();
    const desktop = levels("daily", first, "--days", "30").trim().split("\n");
    const desktopMs = Date.now() - start;
    assert.equal(desktop.length, 30);
    const page = await openPhonePage(suite.browser, suite.site.url, log);
    const {codes, ms} = await page.evaluate((from) => {
        const out = [];
        const day = new Date(from + "T12:00:00Z");
        const began = performance.now();
        for (let i = 0; i < 30; ++i) {
            out.push(Module.slipwayDailyCode(day.toISOString().slice(0, 10)));
            day.setUTCDate(day.getUTCDate() + 1);
        }
        return {codes: out, ms: performance.now() - began};
    }, first);
    console.log(`30 days' levels: ${ms.toFixed(0)} ms in the page, ${desktopMs} ms on the desktop ` +
                `(with the program's start)`);
    assert.deepEqual(codes, desktop);
    assert.equal(new Set(codes).size, 30, "each day has its own level");
    await page.close();
});

test("a link to a level opens it, and its win is kept apart from the pack's progress", async () => {
    const code = levels("code", "--level", "24").trim();
    const page = await openPhonePage(suite.browser, suite.site.url + "#" + code, log);
    await waitForScene(page, "Game");
    await sleep(500);
    assert.equal(await page.evaluate(() => Module.slipwayText("LevelLabel")), "Shared");
    await page.screenshot({path: join(SHOTS, "shared.png")});
    await playMoves(page, threeStarMoves(code));
    await locate(page, "WinScreen", 8000);
    assert.equal(await storedItem(page, "SharedBest:" + code), "i:3");
    assert.equal(await storedProgress(page), null, "no pack progress was stored");
    await page.close();
});

test("a damaged link is said on screen and its level is not played", async () => {
    const code = levels("code", "--level", "24").trim();
    const damaged = [
        [code.slice(0, 30), "the code is too short"],
        [code.slice(0, 20) + (code[20] === "A" ? "B" : "A") + code.slice(21), "the check fails"],
        [code.slice(0, 8) + "%2B" + code.slice(9), "a bad character"],
    ];
    for (const [link, says] of damaged) {
        const page = await openPhonePage(suite.browser, suite.site.url + "#" + link, log);
        const notice = await page.waitForSelector("#slipway-notice", {timeout: 5000});
        const text = await notice.evaluate((n) => n.textContent);
        assert.match(text, new RegExp("The level of this link cannot be played: .*" + says), text);
        await page.screenshot({path: join(SHOTS, "damaged-link.png")});
        // The page opens as it does with no link: the splash, then the level select.
        const scenes = new Set();
        for (let i = 0; i < 40 && !scenes.has("Menu"); ++i) {
            scenes.add(await page.evaluate(() => Module.slipwayScene()));
            await sleep(100);
        }
        assert.ok(scenes.has("Menu") && !scenes.has("Game"), [...scenes].join(", "));
        await page.close();
    }
});

test("today's card opens today's level, and its win shows on the card", async () => {
    const page = await openPhonePage(suite.browser, suite.site.url, log);
    await waitForScene(page, "Menu");
    await waitForStill(page);
    const today = await pageToday(page);
    const months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];
    const month = `${Number(today.slice(8))} ${months[Number(today.slice(5, 7)) - 1]}`;
    assert.equal(await page.evaluate(() => Module.slipwayText("DayTitle")), "Today \u00b7 " + month);
    await page.screenshot({path: join(SHOTS, "menu-daily.png")});

    const code = levels("daily", today).trim();
    assert.equal(await page.evaluate((d) => Module.slipwayDailyCode(d), today), code);
    await tap(page, centre(await locate(page, "DailyCard")));
    await waitForScene(page, "Game", 15000);
    await sleep(500);
    assert.equal(await page.evaluate(() => Module.slipwayText("LevelLabel")), "Today");
    await playMoves(page, threeStarMoves(code));
    await locate(page, "WinScreen", 8000);
    assert.equal(await storedItem(page, "SharedBest:" + code), "i:3");
    assert.equal(await storedItem(page, "DailyStreak"), "i:1");
    assert.equal(await storedItem(page, "DailyStreakDay"), "s:" + today);

    await page.reload();
    await waitForScene(page, "Menu");
    await waitForStill(page);
    const detail = await page.evaluate(() => Module.slipwayText("DayDetail"));
    assert.equal(detail, "Won \u00b7 streak 1");
    await page.screenshot({path: join(SHOTS, "menu-daily-won.png")});
    await page.close();
});

test("the page's clipboard takes what Share copies", async () => {
    const context = suite.browser.defaultBrowserContext();
    await context.overridePermissions(
        suite.site.url, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    const page = await openPhonePage(suite.browser, suite.site.url, log);
    await page.bringToFront();
    const text = "AQYGAwEFPn2QE0aUmjIE-fCn4sc\n" + suite.site.url + "#AQYGAwEFPn2QE0aUmjIE-fCn4sc";
    assert.equal(await page.evaluate((t) => Module.slipwayCopy(t), text), true);
    await page.waitForFunction(() => Module.slipwayCopied !== undefined, {timeout: 5000});
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), text);
    await page.close();
});
