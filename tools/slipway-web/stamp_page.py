#!/usr/bin/env python3
"""stamp_page.py: names the page's build and writes the files that carry that name.

Usage: stamp_page.py PAGE_DIR SOURCE_DIR FILE...

The build's name is made from the bytes of the FILEs (the game's files and icons in PAGE_DIR)
and of the templates in SOURCE_DIR. Writes PAGE_DIR/manifest.webmanifest (a copy), and
PAGE_DIR/index.html and PAGE_DIR/sw.js from their templates with @BUILD@ set to the name and,
in sw.js, @FILES@ to the list of what the service worker keeps: the manifest, the FILEs, and
the game's own files (slipway.*) with the build in their URL, as the page asks for them.
"""
import hashlib
import json
import os
import sys

TEMPLATES = ("index.html", "sw.js", "manifest.webmanifest")


def build_name(paths):
    digest = hashlib.sha256()
    for path in paths:
        digest.update(os.path.basename(path).encode() + b"\0")
        with open(path, "rb") as f:
            digest.update(f.read())
    return digest.hexdigest()[:16]


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(page, source, files):
    templates = {name: open(os.path.join(source, name), encoding="utf-8").read()
                 for name in TEMPLATES}
    write(os.path.join(page, "manifest.webmanifest"), templates["manifest.webmanifest"])
    build = build_name([os.path.join(page, f) for f in files] +
                       [os.path.join(source, name) for name in TEMPLATES])
    kept = ["manifest.webmanifest"] + [f + "?v=" + build if f.startswith("slipway.") else f
                                       for f in files]
    write(os.path.join(page, "index.html"),
                     templates["index.html"].replace("@BUILD@", build))
    write(os.path.join(page, "sw.js"),
                     templates["sw.js"].replace("@BUILD@", build)
                     .replace("@FILES@", json.dumps(kept)))
    print(f"page {page}: build {build}")


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
