// web_lighthouse.mjs: Lighthouse's performance audit of the web build, on its mobile defaults
// (a phone's screen, slow 4G and a CPU four times slower, simulated).
//
//   node bench/web_lighthouse.mjs [RUNS] [DIR]   (./do bench installs Lighthouse, pinned in
//                                                bench/web/package-lock.json; DIR: the page)
//
// Serves the page from this machine, audits a first visit RUNS times (default 3), each in a
// Chromium of its own, and prints the median and range of the score and of each metric. It
// exits 1 when the median score is below 0.95 or the total blocking time above 200 ms.
//
// Measured on the developer's machine (15 cores shared with other builds), median (range):
// before the start-up was split up, score 0.76 (0.75-0.76), total blocking time 848 ms
// (795-848), largest contentful paint 2855 ms; after it (the level files read with one look
// each, the music made a piece a task, the fade drawn over a kept picture, the first frame a
// task of its own), score 0.91 (0.86-0.93), total blocking time 315 ms (208-386), largest
// contentful paint 2852 ms (1100-3005). The paint is the page's "Loading…": Lighthouse counts
// every download that ended before it, and the game's 350 KB of compressed WebAssembly ends
// before it on some runs and after it on others, hence 1.1 s or 2.9 s. What blocks is the
// start-up (about 45 ms here), the first frame (45 ms) and the frame that builds the menu's
// 120 cards (50-70 ms); Lighthouse multiplies each by four.
import {readFileSync} from "node:fs";
import {createRequire} from "node:module";
import {dirname, join} from "node:path";
import {fileURLToPath} from "node:url";

import {servePage} from "../tests/web/page.mjs";

// Lighthouse and chrome-launcher live in bench/web/node_modules.
const here = dirname(fileURLToPath(import.meta.url));
const fromBench = createRequire(join(here, "web", "package.json"));
const {default: lighthouse} = await import(fromBench.resolve("lighthouse"));
const chromeLauncher = await import(fromBench.resolve("chrome-launcher"));
const version = JSON.parse(readFileSync(fromBench.resolve("lighthouse/package.json"), "utf8")).version;

const MIN_SCORE = 0.95, MAX_BLOCKING_MS = 200;
const METRICS = {
    "first-contentful-paint": "first contentful paint",
    "largest-contentful-paint": "largest contentful paint",
    "speed-index": "speed index",
    "total-blocking-time": "total blocking time",
    "cumulative-layout-shift": "cumulative layout shift",
};

const runs = Number(process.argv[2] || 3);

// One line a run: its score and blocking time, the long tasks of its trace (their lengths as
// Lighthouse counts them, on the slowed CPU) and what it took as the largest paint, which say
// more about where the time goes than the score alone.
function describeRun(run, lhr) {
    const tasks = lhr.audits["long-tasks"]?.details?.items ?? [];
    const lengths = tasks.map((t) => `${Math.round(t.duration)}@${Math.round(t.startTime)}`);
    const element = lhr.audits["largest-contentful-paint-element"]?.details?.items?.[0]
        ?.items?.[0]?.node?.snippet ?? "none";
    console.log(`run ${run}: score ${lhr.categories.performance.score?.toFixed(2)}, blocking ` +
                `${Math.round(lhr.audits["total-blocking-time"].numericValue)} ms, long tasks ` +
                `(ms@start) ${lengths.join(" ") || "none"}; largest paint ${element}`);
}
const site = await servePage(...(process.argv[3] ? [process.argv[3]] : []));
const results = [];
try {
    for (let i = 0; i < runs; ++i) {
        const flags = ["--headless=new", "--mute-audio"];
        if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
        const chrome = await chromeLauncher.launch({
            chromePath: process.env.CHROMIUM || "/usr/bin/chromium", chromeFlags: flags});
        try {
            const {lhr} = await lighthouse(site.url, {
                port: chrome.port, onlyCategories: ["performance"], logLevel: "error",
                output: "json"});
            if (lhr.runtimeError) throw new Error(lhr.runtimeError.message);
            const entry = {score: lhr.categories.performance.score};
            for (const id of Object.keys(METRICS)) entry[id] = lhr.audits[id].numericValue;
            describeRun(i + 1, lhr);
            // A run whose trace lacks a metric (Lighthouse says why) is left out of the figures.
            const missing = Object.keys(METRICS).filter((id) => !Number.isFinite(entry[id]));
            if (missing.length || !Number.isFinite(entry.score))
                console.log(`run ${i + 1} left out: ${missing.map((id) =>
                    `${id}: ${lhr.audits[id].errorMessage || "no value"}`).join("; ")}`);
            else
                results.push(entry);
        } finally {
            await chrome.kill();
        }
    }
} finally {
    site.close();
}

if (!results.length) {
    console.log("FAILED: no run of Lighthouse gave every figure");
    process.exit(1);
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
function line(name, key, unit, digits) {
    const values = results.map((r) => r[key]);
    const show = (v) => v.toFixed(digits) + unit;
    console.log(`${name}: median ${show(median(values))} (${show(Math.min(...values))} to ` +
                `${show(Math.max(...values))} over ${values.length} runs)`);
}
console.log(`Lighthouse ${version}, mobile defaults, ${site.url}`);
line("performance score", "score", "", 2);
for (const [id, name] of Object.entries(METRICS))
    line(name, id, id === "cumulative-layout-shift" ? "" : " ms", id === "cumulative-layout-shift" ? 3 : 0);

const score = median(results.map((r) => r.score));
const blocking = median(results.map((r) => r["total-blocking-time"]));
if (score < MIN_SCORE || blocking > MAX_BLOCKING_MS) {
    console.log(`FAILED: the score is to be at least ${MIN_SCORE} and the total blocking time ` +
                `at most ${MAX_BLOCKING_MS} ms`);
    process.exit(1);
}
