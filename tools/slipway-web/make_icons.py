#!/usr/bin/env python3
"""make_icons.py: the page's icons, drawn from the game's icon by rsvg-convert.

Usage: make_icons.py ICON.svg OUT_DIR

Writes icon-192.png and icon-512.png (the icon as it is), icon-maskable-512.png (the icon
shrunk into the middle of a full square of its background, inside the circle that any mask a
launcher cuts keeps) and apple-touch-icon.png (180 px, the same full square: iOS rounds the
corners itself and shows no transparency).
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
# The maskable icon's view: the 64-unit icon in a square of 100 units centred on it, so its
# farthest corner lies within the 40-unit radius that a mask keeps.
MASKABLE_VIEW = (-18, -18, 100, 100)


def full_square(source):
    """The icon's SVG text on a square of its background colour, with room around it."""
    ET.register_namespace("", SVG)
    root = ET.parse(source).getroot()
    background = root.find(f"{{{SVG}}}rect")
    fill = background.get("fill") if background is not None else "#000000"
    x, y, w, h = MASKABLE_VIEW
    root.set("viewBox", f"{x} {y} {w} {h}")
    root.set("width", str(w))
    root.set("height", str(h))
    square = ET.Element(f"{{{SVG}}}rect", {"x": str(x), "y": str(y), "width": str(w),
                                           "height": str(h), "fill": fill})
    root.insert(0, square)
    return ET.tostring(root, encoding="unicode")


def draw(svg, size, out):
    subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size),
                    "--output", out, svg], check=True)


def main(source, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    draw(source, 192, os.path.join(out_dir, "icon-192.png"))
    draw(source, 512, os.path.join(out_dir, "icon-512.png"))
    with tempfile.TemporaryDirectory() as work:
        square = os.path.join(work, "square.svg")
        with open(square, "w", encoding="utf-8") as f:
            f.write(full_square(source))
        draw(square, 512, os.path.join(out_dir, "icon-maskable-512.png"))
        draw(square, 180, os.path.join(out_dir, "apple-touch-icon.png"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
