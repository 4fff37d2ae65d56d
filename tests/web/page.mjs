// page.mjs: the web build served locally and opened in headless Chromium as a phone would.
import {mkdir, mkdtemp, rm} from "node:fs/promises";
import {tmpdir} from "node:os";
import {dirname, join} from "node:path";
import {after, before} from "node:test";
import {fileURLToPath} from "node:url";

import puppeteer from "puppeteer-core";

import {serve} from "../../tools/slipway-web/serve.mjs";

export const ROOT = join(dirname(fileURLToPath(import.meta.url)), "..", "..");

/// Where the tests put their screenshots.
export const SHOTS = process.env.SLIPWAY_WEB_SHOTS || join(ROOT, "build", "web-test");

/// A phone held upright: 390 x 844 CSS pixels at three device pixels each, with touch.
export const PHONE = {width: 390, height: 844, deviceScaleFactor: Number(process.env.DPR || 3), isMobile: true, hasTouch: true};

/// The folder of the built page ($SLIPWAY_WEB_PAGE: another build's).
export const PAGE_DIR = process.env.SLIPWAY_WEB_PAGE || join(ROOT, "build", "web", "page");

/// Serves the page's folder on a free port of 127.0.0.1; resolves to {url, server, close}.
/// Resolves once the files are compressed. `close` stops the server and drops the connections browsers keep open, so the page is
/// then as good as offline.
export async function servePage(dir = PAGE_DIR, port = 0) {
    const server = await serve(dir, {host: "127.0.0.1", port});
    await server.ready;  // every file as a browser gets it from a server made for it
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        server,
        close: () => {
            server.close();
            server.closeAllConnections();
        },
    };
}

/// Starts Chromium ($CHROMIUM, else Debian's) headless on a profile folder of its own, which
/// stays until `close` so a second launch on it finds what the first one stored.
export async function launchBrowser(profile) {
    const args = ["--headless=new", "--mute-audio"];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");  // root has no sandbox
    return puppeteer.launch({
        executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
        headless: true,
        userDataDir: profile,
        args,
    });
}

/// Sets up one test file: before its tests the page is served and, unless `browser` is false,
/// Chromium starts on a profile of its own; after them both are closed, the profile removed and
/// the page's error lines printed. The tests read `site`, `browser`, `profile` and `log` (what
/// the pages printed) from the object returned, and may replace `browser`.
export function pageSuite({browser = true} = {}) {
    const suite = {site: null, browser: null, profile: null, log: []};
    before(async () => {
        await mkdir(SHOTS, {recursive: true});
        suite.site = await servePage();
        if (!browser) return;
        suite.profile = await makeProfile();
        suite.browser = await launchBrowser(suite.profile);
    });
    after(async () => {
        if (suite.browser) await suite.browser.close();
        if (suite.site) suite.site.close();
        if (suite.profile) await removeProfile(suite.profile);
        const faults = suite.log.filter((line) => /page error|Error in|error/i.test(line));
        if (faults.length) console.log("page log:\n" + faults.join("\n"));
    });
    return suite;
}

export async function makeProfile() {
    return mkdtemp(join(tmpdir(), "slipway-chromium-"));
}

export async function removeProfile(profile) {
    await rm(profile, {recursive: true, force: true});
}

/// Opens the page on a phone screen; resolves once it has drawn its first frame. `setUp`, when
/// given, runs in every document the page loads, before the document's own scripts.
export async function openPhonePage(browser, url, log = [], setUp = null) {
    const page = await browser.newPage();
    if (setUp) await page.evaluateOnNewDocument(setUp);
    page.on("console", (message) => log.push(message.text()));
    page.on("pageerror", (error) => log.push("page error: " + error.message));
    await page.emulate({
        viewport: PHONE,
        userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile",
    });
    await page.goto(url);
    await waitForFirstFrame(page);
    return page;
}

export async function waitForFirstFrame(page) {
    await page.waitForFunction(() => window.Module && Module.slipwayFrames >= 1, {timeout: 15000});
}

/// Waits until the game shows the scene `name`.
export async function waitForScene(page, name, timeout = 10000) {
    await page.waitForFunction((n) => window.Module?.slipwayScene?.() === n, {timeout}, name);
}

/// Waits until the page has shown no new frame for `quietMs`; resolves to the frame count.
export async function waitForStill(page, quietMs = 500, timeout = 10000) {
    const start = Date.now();
    let count = await page.evaluate(() => Module.slipwayFrames);
    for (let since = Date.now(); Date.now() - since < quietMs;) {
        if (Date.now() - start > timeout) throw new Error(`the page kept drawing for ${timeout} ms`);
        await sleep(100);
        const now = await page.evaluate(() => Module.slipwayFrames);
        if (now !== count) [count, since] = [now, Date.now()];
    }
    return count;
}

/// What the page costs over `ms`: the renderer's task and script time in ms (DevTools'
/// Performance.getMetrics), the frames the game ran (NaN where the build cannot count them) and
/// the frames it put on the canvas.
export async function pageCost(page, ms) {
    const session = await page.createCDPSession();
    await session.send("Performance.enable");
    const read = async () => {
        const {metrics} = await session.send("Performance.getMetrics");
        const seconds = (name) => metrics.find((m) => m.name === name).value;
        const [run, shown] = await page.evaluate(
            () => [Module.slipwayFramesRun?.() ?? NaN, Module.slipwayFrames]);
        return {tasks: seconds("TaskDuration") * 1000, script: seconds("ScriptDuration") * 1000,
                run, shown};
    };
    const start = await read();
    await sleep(ms);
    const end = await read();
    await session.detach();
    return {tasksMs: end.tasks - start.tasks, scriptMs: end.script - start.script,
            run: end.run - start.run, shown: end.shown - start.shown};
}

/// Opens the page on a phone screen and waits for the level select to settle.
export async function openMenu(browser, url, log = []) {
    const page = await openPhonePage(browser, url, log);
    await waitForScene(page, "Menu");
    await waitForStill(page);
    return page;
}

/// Taps the button `name` and waits for the scene it opens.
export async function openScene(page, name, scene) {
    await tap(page, centre(await locate(page, name)));
    await waitForScene(page, scene);
    if (scene === "Game") await sleep(500);  // its clock keeps drawing
    else await waitForStill(page);
}

/// A slide across a small level and its glide, with room to spare.
export const SLIDE_MS = 900;

/// Swipes each of `moves` ("up", "down", "left", "right") across the middle of the board,
/// waiting for each slide to end.
export async function playMoves(page, moves) {
    const viewport = page.viewport();
    const middle = {x: viewport.width / 2, y: viewport.height / 2};
    const vectors = {up: [0, -160], down: [0, 160], left: [-160, 0], right: [160, 0]};
    for (const move of moves) {
        await swipe(page, middle, ...vectors[move]);
        await sleep(SLIDE_MS);
    }
}

/// Where the object `name` shows on the page, once it is there.
export async function locate(page, name, timeout = 10000) {
    const handle = await page.waitForFunction((n) => window.Module?.slipwayLocate?.(n), {timeout}, name);
    return handle.jsonValue();
}

export function centre(rect) {
    return {x: rect.x + rect.width / 2, y: rect.y + rect.height / 2};
}

const frame = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));

export async function tap(page, at) {
    await page.touchscreen.touchStart(at.x, at.y);
    await frame(page);
    await page.touchscreen.touchEnd();
}

/// A finger's swipe from `from` by (dx, dy) CSS pixels over a few frames.
export async function swipe(page, from, dx, dy) {
    await page.touchscreen.touchStart(from.x, from.y);
    const steps = 4;
    for (let i = 1; i <= steps; ++i) {
        await frame(page);
        await page.touchscreen.touchMove(from.x + (dx * i) / steps, from.y + (dy * i) / steps);
    }
    await frame(page);
    await page.touchscreen.touchEnd();
}

/// The canvas pixels under a rectangle of the page that are within `tolerance` of `rgb`.
export async function countColour(page, rect, rgb, tolerance = 24) {
    return page.evaluate(
        (r, colour, tol) => {
            const canvas = Module.canvas;
            const box = canvas.getBoundingClientRect();
            const sx = canvas.width / box.width, sy = canvas.height / box.height;
            const x = Math.round((r.x - box.left) * sx), y = Math.round((r.y - box.top) * sy);
            const w = Math.round(r.width * sx), h = Math.round(r.height * sy);
            const data = canvas.getContext("2d").getImageData(x, y, w, h).data;
            let count = 0;
            for (let i = 0; i < data.length; i += 4)
                if (Math.abs(data[i] - colour[0]) <= tol && Math.abs(data[i + 1] - colour[1]) <= tol &&
                    Math.abs(data[i + 2] - colour[2]) <= tol)
                    ++count;
            return count;
        },
        rect, rgb, tolerance);
}

/// A preference as the browser keeps it ("i:7", "s:text"), or null.
export async function storedItem(page, key) {
    return page.evaluate((k) => localStorage.getItem("slipway:" + k), key);
}

/// The progress record the game stored, as the browser keeps it.
export async function storedProgress(page) {
    const item = await storedItem(page, "LastSave");
    return item && item.startsWith("s:") ? JSON.parse(item.slice(2)) : null;
}

/// A file of the game's data folder as the page read it back from IndexedDB, or null.
export async function storedFile(page, name) {
    return page.evaluate((n) => {
        try {
            return FS.readFile("/data/" + n, {encoding: "utf8"});
        } catch {
            return null;
        }
    }, name);
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
