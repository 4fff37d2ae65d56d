// web_rest.mjs: what the web build costs the phone while nothing moves, and while the clock runs.
//
//   node bench/web_rest.mjs [SECONDS] [DIR]   (after ./do web-test, which installs
//                                              puppeteer-core; DIR: the page's folder)
//
// Opens the page on a phone's screen in headless Chromium and, in each state, reads DevTools'
// Performance.getMetrics over SECONDS (default 5): the time of the renderer's tasks and of its
// script per second, the frames the game ran and the frames it put on the canvas. A page at
// rest should run almost none; a board with its clock running one frame per change of the
// clock, each of them shown.
import {
    centre, launchBrowser, locate, makeProfile, openMenu, openScene, pageCost, removeProfile,
    servePage, tap, waitForStill,
} from "../tests/web/page.mjs";

const seconds = Number(process.argv[2] || 5);
const site = await servePage(...(process.argv[3] ? [process.argv[3]] : []));
const profile = await makeProfile();
const browser = await launchBrowser(profile);

/// The page's cost over `seconds`: tasks and script in ms a second, frames run and shown a second.
async function measure(page) {
    const cost = await pageCost(page, seconds * 1000);
    return {task: cost.tasksMs / seconds, script: cost.scriptMs / seconds, run: cost.run / seconds,
            shown: cost.shown / seconds};
}

function report(name, m) {
    const run = Number.isNaN(m.run) ? "?" : m.run.toFixed(1);
    console.log(`${name.padEnd(28)} tasks ${m.task.toFixed(1).padStart(6)} ms/s, script ` +
                `${m.script.toFixed(1).padStart(6)} ms/s, frames run ${run.padStart(5)}/s, ` +
                `shown ${m.shown.toFixed(1).padStart(5)}/s`);
}

const page = await openMenu(browser, site.url);
report("menu at rest", await measure(page));

await openScene(page, "SettingsButton", "Settings");
report("settings at rest", await measure(page));

await page.keyboard.press("Escape");
await waitForStill(page);
await openScene(page, "Level1", "Game");
report("board, clock running", await measure(page));

await tap(page, centre(await locate(page, "PauseButton")));
await waitForStill(page);
report("board, paused", await measure(page));

await browser.close();
await removeProfile(profile);
site.close();
