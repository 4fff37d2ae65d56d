// serve_test.mjs: the page's folder holds only what a browser loads, and the server sends only
// that, with ETags and brotli (or gzip) as a browser takes them.
//
//   node --test tests/web/serve_test.mjs     (./do web-test builds the page and runs this)
import assert from "node:assert/strict";
import {readdir, readFile} from "node:fs/promises";
import {request} from "node:http";
import {join} from "node:path";
import {after, before, test} from "node:test";
import {brotliDecompressSync, gunzipSync} from "node:zlib";

import {PAGE_DIR, servePage} from "./page.mjs";

let site;
before(async () => { site = await servePage(); });
after(() => site?.close());

/// One request as a browser would make it; resolves to {status, headers, body}.
function get(path, headers = {}, method = "GET") {
    return new Promise((done, fail) => {
        const url = new URL(site.url);
        const req = request({host: url.hostname, port: url.port, path, method, headers}, (res) => {
            const chunks = [];
            res.on("data", (chunk) => chunks.push(chunk));
            res.on("end", () => done({status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks)}));
        });
        req.on("error", fail);
        req.end();
    });
}

test("the page's folder holds only what a browser loads", async () => {
    assert.deepEqual((await readdir(PAGE_DIR)).sort(), [
        "apple-touch-icon.png", "icon-192.png", "icon-512.png", "icon-maskable-512.png",
        "index.html", "manifest.webmanifest", "slipway.data", "slipway.js", "slipway.wasm", "sw.js",
    ]);
});

test("only files inside the folder are served", async () => {
    for (const path of ["/../CMakeCache.txt", "/%2e%2e/CMakeCache.txt", "/..%2fbuild.ninja",
                        "/nothing.js", "/%E0%A4%A"])
        assert.ok([400, 403, 404].includes((await get(path)).status), path);
    assert.equal((await get("/", {}, "DELETE")).status, 405);
});

test("each file goes out with brotli, gzip or as it is, as the browser takes it", async () => {
    const wasm = await readFile(join(PAGE_DIR, "slipway.wasm"));
    const cases = [
        {accept: "gzip, deflate, br", encoding: "br", decode: brotliDecompressSync},
        {accept: "gzip", encoding: "gzip", decode: gunzipSync},
        {accept: "br;q=0, gzip", encoding: "gzip", decode: gunzipSync},
        {accept: "", encoding: undefined, decode: (body) => body},
    ];
    for (const {accept, encoding, decode} of cases) {
        const answer = await get("/slipway.wasm?v=any", {"accept-encoding": accept});
        assert.equal(answer.status, 200, accept);
        assert.equal(answer.headers["content-encoding"], encoding, accept);
        assert.equal(answer.headers["content-type"], "application/wasm");
        assert.equal(answer.headers.vary, "Accept-Encoding");
        assert.ok(decode(answer.body).equals(wasm), `${accept}: the file itself`);
    }
    const icon = await get("/icon-192.png", {"accept-encoding": "br"});
    assert.equal(icon.headers["content-encoding"], undefined, "a PNG is not compressed again");
});

test("a browser that has a file gets 304 for it, and the whole file once it changed", async () => {
    const first = await get("/index.html", {"accept-encoding": "br"});
    const etag = first.headers.etag;
    assert.match(etag, /^"[^"]+"$/);
    assert.equal(first.headers["cache-control"], "no-cache");
    const again = await get("/index.html", {"accept-encoding": "br", "if-none-match": etag});
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    const other = await get("/index.html", {"accept-encoding": "gzip", "if-none-match": etag});
    assert.equal(other.status, 200, "another encoding is another file");
    assert.notEqual(other.headers.etag, etag);
    const stale = await get("/index.html", {"accept-encoding": "br", "if-none-match": '"old"'});
    assert.equal(stale.status, 200);
    const head = await get("/index.html", {"accept-encoding": "br"}, "HEAD");
    assert.equal(head.status, 200);
    assert.equal(head.body.length, 0);
    assert.equal(head.headers.etag, etag);
});
