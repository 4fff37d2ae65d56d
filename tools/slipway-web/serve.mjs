// serve.mjs: serves the web page's folder over HTTP as a web server for it should: each file
// with an ETag (a browser that has it asks again and gets "304 Not Modified"), compressed with
// brotli where the browser takes it, else gzip.
//
//   node tools/slipway-web/serve.mjs [--dir build/web/page] [--host 127.0.0.1] [--port 8080]
//
// Only files inside the folder are served. Every answer says "no-cache": the browser keeps
// the file and checks its ETag each time, so a new build shows at once.
import {createHash} from "node:crypto";
import {createServer} from "node:http";
import {readdir, readFile, stat} from "node:fs/promises";
import {extname, join, normalize, resolve, sep} from "node:path";
import {fileURLToPath} from "node:url";
import {promisify} from "node:util";
import {brotliCompress, constants, gzipSync} from "node:zlib";

const TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
};
const ALREADY_COMPRESSED = new Set([".png"]);
const brotli = promisify(brotliCompress);

/// Starts serving `dir`; resolves to the server once it listens (port 0: any free port).
/// `server.ready` resolves once every file of the folder has its brotli form, which takes a
/// second or two for the WebAssembly (until then it goes out gzipped).
export function serve(dir, {host = "127.0.0.1", port = 8080} = {}) {
    const root = resolve(dir);
    const files = new FileCache();
    const server = createServer(async (request, response) => {
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, "http://x").pathname);
        } catch {
            return end(response, 400, "Bad request");
        }
        const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
        if (file !== root && !file.startsWith(root + sep)) return end(response, 403, "Forbidden");
        if (request.method !== "GET" && request.method !== "HEAD")
            return end(response, 405, "Method not allowed");
        let entry;
        try {
            entry = await files.get(file);
        } catch {
            return end(response, 404, "Not found");
        }
        const encoding = chooseEncoding(entry, request.headers["accept-encoding"] || "");
        const {body, etag} = entry.forms[encoding];
        const headers = {
            "Content-Type": TYPES[extname(file)] || "application/octet-stream",
            "Cache-Control": "no-cache",
            "ETag": etag,
            "Vary": "Accept-Encoding",
        };
        if (encoding !== "identity") headers["Content-Encoding"] = encoding;
        if (matches(request.headers["if-none-match"], etag)) {
            response.writeHead(304, headers);
            return response.end();
        }
        headers["Content-Length"] = body.length;
        response.writeHead(200, headers);
        response.end(request.method === "HEAD" ? undefined : body);
    });
    server.ready = readdir(root, {recursive: true})
                       .then((names) => Promise.all(names.map((name) => files.get(join(root, name))
                                                              .then((e) => e.brotli, () => null))))
                       .then(() => undefined, () => undefined);
    return new Promise((done, fail) => {
        server.once("error", fail);
        server.listen(port, host, () => done(server));
    });
}

/// Each file read and compressed once per version (its size and time), as a server with
/// precompressed files would send it.
class FileCache {
    constructor() { this.entries = new Map(); }

    async get(file) {
        const info = await stat(file);
        if (!info.isFile()) throw new Error("not a file");
        const version = `${info.size}:${info.mtimeMs}`;
        const known = this.entries.get(file);
        if (known && known.version === version) return known;
        const body = await readFile(file);
        const tag = createHash("sha256").update(body).digest("base64url").slice(0, 22);
        const entry = {version, forms: {identity: {body, etag: `"${tag}"`}}, brotli: null};
        if (!ALREADY_COMPRESSED.has(extname(file))) {
            entry.forms.gzip = {body: gzipSync(body, {level: 9}), etag: `"${tag}-gz"`};
            entry.brotli = brotli(body, {
                params: {[constants.BROTLI_PARAM_QUALITY]: 11,
                         [constants.BROTLI_PARAM_SIZE_HINT]: body.length}})
                .then((compressed) => { entry.forms.br = {body: compressed, etag: `"${tag}-br"`}; });
        }
        this.entries.set(file, entry);
        return entry;
    }
}

/// The best form of `entry` that the browser takes: brotli, gzip, or the file as it is.
function chooseEncoding(entry, acceptEncoding) {
    const taken = new Set();
    for (const part of acceptEncoding.split(",")) {
        const [name, ...options] = part.trim().toLowerCase().split(";");
        const q = options.map((o) => o.trim()).find((o) => o.startsWith("q="));
        if (name && !(q && Number(q.slice(2)) === 0)) taken.add(name);
    }
    if (entry.forms.br && taken.has("br")) return "br";
    if (entry.forms.gzip && taken.has("gzip")) return "gzip";
    return "identity";
}

/// Whether an If-None-Match header names `etag` (or any).
function matches(header, etag) {
    if (!header) return false;
    return header.split(",").some((tag) => {
        const t = tag.trim().replace(/^W\//, "");
        return t === "*" || t === etag;
    });
}

function end(response, status, text) {
    response.writeHead(status, {"Content-Type": "text/plain"});
    response.end(text + "\n");
}

function option(name, fallback) {
    const at = process.argv.indexOf(name);
    return at > 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const dir = option("--dir", "build/web/page");
    const server = await serve(dir, {host: option("--host", "127.0.0.1"), port: Number(option("--port", 8080))});
    const {address, port} = server.address();
    console.log(`Serving ${dir} on http://${address}:${port}/ (Ctrl-C stops)`);
}
