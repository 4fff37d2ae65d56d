// serve.mjs: serves the web build's folder over HTTP, gzipped as a web server would send it.
//
//   node tools/slipway-web/serve.mjs [--dir build/web] [--host 127.0.0.1] [--port 8080]
//
// Only files inside the folder are served; nothing is cached, so a new build shows at once.
import {createServer} from "node:http";
import {readFile, stat} from "node:fs/promises";
import {extname, join, normalize, resolve, sep} from "node:path";
import {fileURLToPath} from "node:url";
import {gzipSync} from "node:zlib";

const TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".png": "image/png",
};

/// Starts serving `dir`; resolves to the server once it listens (port 0: any free port).
export function serve(dir, {host = "127.0.0.1", port = 8080} = {}) {
    const root = resolve(dir);
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
        const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
        if (file !== root && !file.startsWith(root + sep)) return end(response, 403, "Forbidden");
        try {
            const info = await stat(file);
            if (!info.isFile()) return end(response, 404, "Not found");
            let body = await readFile(file);
            const headers = {
                "Content-Type": TYPES[extname(file)] || "application/octet-stream",
                "Cache-Control": "no-cache",
            };
            if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
                body = gzipped(file, info.mtimeMs, body);
                headers["Content-Encoding"] = "gzip";
            }
            headers["Content-Length"] = body.length;
            response.writeHead(200, headers);
            response.end(request.method === "HEAD" ? undefined : body);
        } catch {
            end(response, 404, "Not found");
        }
    });
    return new Promise((done, fail) => {
        server.once("error", fail);
        server.listen(port, host, () => done(server));
    });
}

// Each file is compressed once per version, as a server with precompressed files would.
const compressed = new Map();
function gzipped(file, version, body) {
    const known = compressed.get(file);
    if (known && known.version === version) return known.body;
    const fresh = {version, body: gzipSync(body, {level: 9})};
    compressed.set(file, fresh);
    return fresh.body;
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
    const dir = option("--dir", "build/web");
    const server = await serve(dir, {host: option("--host", "127.0.0.1"), port: Number(option("--port", 8080))});
    const {address, port} = server.address();
    console.log(`Serving ${dir} on http://${address}:${port}/ (Ctrl-C stops)`);
}
