// web_first_frame.mjs: how soon the web build shows its first frame in headless Chromium.
//
//   node bench/web_first_frame.mjs [RUNS] [DIR]   (after ./do web-test, which installs
//                                                  puppeteer-core; DIR: build/web/page)
//
// Each run opens the page served from this machine on a phone's screen: the first visit on a
// fresh profile (nothing cached, no IndexedDB yet), then a reload on the same profile. Prints
// the median and the range of the time from the page's start to its first frame on the canvas,
// and to the browser's paint after it (at most one animation frame late).
import {launchBrowser, makeProfile, openPhonePage, removeProfile, servePage} from "../tests/web/page.mjs";

const runs = Number(process.argv[2] || 5);
const site = await servePage(...(process.argv[3] ? [process.argv[3]] : []));

// The game notes when its first frame is on the canvas; the browser shows it at its next
// paint. Each animation frame runs before that frame's paint, so the second one after the
// frame is on the canvas runs after it was shown: an upper bound of the time it was seen.
const watchPaint = () => {
    const look = () => {
        if (window.Module?.slipwayFirstFrame === undefined) return requestAnimationFrame(look);
        requestAnimationFrame(() => { window.slipwayFirstShown = performance.now(); });
    };
    requestAnimationFrame(look);
};
const times = (page) => page.waitForFunction(() => window.slipwayFirstShown !== undefined)
    .then(() => page.evaluate(() => [Module.slipwayFirstFrame, window.slipwayFirstShown]));

const first = [], again = [], firstShown = [], againShown = [];
for (let i = 0; i < runs; ++i) {
    const profile = await makeProfile();
    const browser = await launchBrowser(profile);
    const page = await openPhonePage(browser, site.url, [], watchPaint);
    const [frame, shown] = await times(page);
    first.push(frame);
    firstShown.push(shown);
    await page.reload();
    const [frameAgain, shownAgain] = await times(page);
    again.push(frameAgain);
    againShown.push(shownAgain);
    await browser.close();
    await removeProfile(profile);
}
site.close();

const report = (name, times) => {
    const sorted = [...times].sort((a, b) => a - b);
    const median = sorted[Math.floor(sorted.length / 2)];
    console.log(`${name}: median ${median.toFixed(0)} ms (${sorted[0].toFixed(0)} to ` +
                `${sorted[sorted.length - 1].toFixed(0)} ms over ${times.length} runs)`);
};
report("first visit, on the canvas", first);
report("first visit, shown by", firstShown);
report("reload, on the canvas", again);
report("reload, shown by", againShown);
