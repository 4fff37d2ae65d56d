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
// Each run's line gives its score, blocking time, largest paint and long tasks (length@start,
// in ms of the slowed CPU). With SLIPWAY_LIGHTHOUSE_TRACES=DIR each run's trace (the page run
// at full speed, as Lighthouse then slows it down in its model) is written to DIR/runN.json,
// for the performance panel of Chromium's developer tools. This machine is shared with other builds: report its load average
// with the figures, and compare two pages run by turns rather than far apart.
//
// Measured on the developer's machine (15 cores shared with other builds), median (range):
// before the start-up was split up, score 0.76 (0.75-0.76), total blocking time 848 ms
// (795-848), largest contentful paint 2855 ms; after it, score 0.91 (0.86-0.93), total blocking
// time 315 ms (208-386), largest contentful paint 2852 ms (1100-3005). That page and the
// present one run by turns (8 and 9 runs, load average 4-12): before score 0.88 (0.83-0.95),
// total blocking time 353 ms (264-479); now score 0.99 (0.89-0.99), total blocking time 100 ms
// (84-440); largest contentful paint (4 runs each) 906-2854 ms before, 639-909 ms now. Five
// runs of the present page alone at load 12-13: score 0.97 (0.92-0.99), total blocking time
// 191 ms (105-342), largest contentful paint 903 ms (629-906). The largest paint is the page's
// "Loading…", now painted before any of the game's files is asked for. What blocks now: the
// start-up in three tasks (about 10, 20 and 10 ms here), the first frame's game work and its
// painting (about 25 and 15 ms), the menu's first frames, and the fade's frames (10-30 ms each);
// Lighthouse multiplies each by four. Ten runs of main with all of this, on a quiet machine
// (load 1-4): score 0.95 (0.92-0.98), total blocking time 243 ms (143-344), largest contentful
// paint 904 ms: the blocking time's goal is met on some runs only. Then the start's settings
// and the pack's reading got a task each (the level files looked for, not read), and a long
// frame is painted in three tasks (texts laid out, picture drawn, shown). That page and the one
// before, 7 runs each by turns (load 1.7-2.7): before score 0.95 (0.93-0.99), total blocking
// time 245 ms (101-290); now score 0.99 (0.98-1.00), total blocking time 61 ms (14-135),
// largest contentful paint 905 ms (755-909); five more runs of it alone at load 7.5-8.4:
// score 1.00 (0.99-1.00), total blocking time 37 ms (14-77). What is left past 50 ms of the slowed CPU: the
// runtime made and started, the pack's reading (about 15 ms here), the first scene, the first
// frame's game work, the menu built under the splash (about 15-20 ms), and the paint steps.
// Built with -Oz the WebAssembly is 0.93 MB rather than 1.31, but its code runs slower (the
// start's longest tasks 26-38 ms rather than 15-23 in Lighthouse's trace), and two runs gave
// total blocking times of 2284 and 2917 ms (score 0.71 and 0.70), against 72 and 72 ms for the
// page as it is, by turns at load 5-6.
import {mkdirSync, readFileSync, writeFileSync} from "node:fs";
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
const traces = process.env.SLIPWAY_LIGHTHOUSE_TRACES;
if (traces) mkdirSync(traces, {recursive: true});

// One line a run: its score, blocking time and largest paint, and the long tasks of its trace
// (their lengths and starts as Lighthouse counts them, on the slowed CPU), which say more about
// where the time goes than the score alone.
function describeRun(run, lhr) {
    const tasks = lhr.audits["long-tasks"]?.details?.items ?? [];
    const lengths = tasks.map((t) => `${Math.round(t.duration)}@${Math.round(t.startTime)}`);
    const ms = (id) => Math.round(lhr.audits[id].numericValue);
    console.log(`run ${run}: score ${lhr.categories.performance.score?.toFixed(2)}, blocking ` +
                `${ms("total-blocking-time")} ms, largest paint ` +
                `${ms("largest-contentful-paint")} ms, long tasks (ms@start) ` +
                `${lengths.join(" ") || "none"}`);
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
            const {lhr, artifacts} = await lighthouse(site.url, {
                port: chrome.port, onlyCategories: ["performance"], logLevel: "error",
                output: "json"});
            if (traces)
                writeFileSync(join(traces, `run${i + 1}.json`), JSON.stringify(artifacts.Trace));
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
