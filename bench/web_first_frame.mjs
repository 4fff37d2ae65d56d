// web_first_frame.mjs: how soon the web build shows its first frame in headless Chromium.
//
//   node bench/web_first_frame.mjs [RUNS] [DIR]   (after ./do web-test, which installs
//                                                  puppeteer-core; DIR: build/web)
//
// Each run opens the page served from this machine on a phone's screen: the first visit on a
// fresh profile (nothing cached, no IndexedDB yet), then a reload on the same profile. Prints
// the median and the range of the time from the page's start to its first frame on the canvas.
import {launchBrowser, makeProfile, openPhonePage, removeProfile, servePage} from "../tests/web/page.mjs";

const runs = Number(process.argv[2] || 5);
const site = await servePage(...(process.argv[3] ? [process.argv[3]] : []));
const first = [], again = [];
for (let i = 0; i < runs; ++i) {
    const profile = await makeProfile();
    const browser = await launchBrowser(profile);
    const page = await openPhonePage(browser, site.url);
    first.push(await page.evaluate(() => Module.slipwayFirstFrame));
    await page.reload();
    await page.waitForFunction(() => window.Module?.slipwayFirstFrame !== undefined);
    again.push(await page.evaluate(() => Module.slipwayFirstFrame));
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
report("first visit", first);
report("reload", again);
