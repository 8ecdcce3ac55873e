#!/usr/bin/env python3
"""Full-doll previews built from the written assets (doll template, item templates, pictures),
so what is checked is what the game loads.

    python3 tools/art/doll/preview.py [--out DIR] [--crop face|full] [TYPE_OR_NAME ...]

writes DIR/<Item>.svg composites (the bare doll with its default looks plus the item) and, when
the preview tool is built, DIR/sheet_<Type>.png contact sheets and DIR/thumbs_<Type>.png.
"""
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))

from item_types import MAKEUPS, OUTFITS  # noqa: E402
from common.svg import document  # noqa: E402
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
TOOL_CANDIDATES = [os.path.join(ROOT, d, "tools", "svgpreview", "pinnet_svgpreview")
                   for d in ("build-doll", "build")]

DEFAULT_LOOK = ["Hair", "Top", "Bottom", "Eyes", "Lip", "Eyebrows"]


def load(path):
    with open(os.path.join(ASSETS, path), encoding="utf-8") as f:
        return json.load(f)


def svg_inner(sprite):
    with open(os.path.join(ASSETS, sprite + ".svg"), encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S)
    w = float(re.search(r'width="([\d.]+)"', text).group(1))
    h = float(re.search(r'height="([\d.]+)"', text).group(1))
    return m.group(1), w, h


def doll_frame():
    doll = load("DOLL/Pinnet.json")
    W, H = doll["rect"]["size"]
    slots = {}
    figure = []
    for ch in doll["children"]:
        if ch["name"] == "slots":
            for s in ch["children"]:
                x, y = s["rect"]["pos"]
                slots[s["name"]] = (W / 2 + x, H - y)
        else:
            for img in ch.get("children", []):
                figure.append((img, (W / 2, H)))
    return W, H, slots, figure


def placed(node, ox, oy):
    """(sortingOrder, svg group) for an image node whose parent point is (ox, oy) on the canvas."""
    comp = node["components"][0]
    inner, w, h = svg_inner(comp["sprite"])
    x, y = node["rect"]["pos"]
    cx, cy = ox + x, oy - y
    return comp["sortingOrder"], '<g transform="translate(%.1f %.1f)">%s</g>' % (cx - w / 2, cy - h / 2, inner)


def visual(type_, name, slots):
    folder = "MakeUp" if type_ in MAKEUPS else "Outfit"
    path = "DOLL/%s/%s.json" % (folder, name)
    if not os.path.exists(os.path.join(ASSETS, path)):
        return []
    t = load(path)
    sx, sy = slots[type_]
    return [placed(ch, sx, sy) for ch in t.get("children", [])]


def compose(worn, crop=None):
    """worn: {type: number}; empty slots show their default look like the game's slots do."""
    W, H, slots, figure = doll_frame()
    layers = []
    seq = 0
    for img, (ox, oy) in figure:
        o, s = placed(img, ox, oy)
        layers.append((o, seq, s))
        seq += 1
    dress = "Dress" in worn
    top_or_bottom = "Top" in worn or "Bottom" in worn
    for t in OUTFITS + MAKEUPS:
        n = worn.get(t)
        if n is None:
            if t not in DEFAULT_LOOK:
                continue
            if t in ("Top", "Bottom") and dress:
                continue
            n = 0
        if t == "Dress" and top_or_bottom and "Dress" not in worn:
            continue
        for o, s in visual(t, "%s_%d" % (t, n), slots):
            layers.append((o, seq, s))
            seq += 1
    layers.sort(key=lambda e: (e[0], e[1]))
    body = "\n".join(s for _, _, s in layers)
    if crop:
        x0, y0, x1, y1 = crop
        body = '<g transform="translate(%d %d)">%s</g>' % (-x0, -y0, body)
        W, H = x1 - x0, y1 - y0
    return document(int(W), int(H), [body])


def tool():
    for t in TOOL_CANDIDATES:
        if os.path.exists(t):
            return t
    return None


def sheet(out_png, files, cell):
    t = tool()
    if t and files:
        subprocess.run([t, out_png, "--cell", str(cell)] + files, check=False)


def main(argv):
    out = "/tmp/doll-preview"
    crop = None
    want = []
    i = 0
    while i < len(argv):
        if argv[i] == "--out":
            out = argv[i + 1]
            i += 2
        elif argv[i] == "--crop":
            crop = {"face": (150, 90, 450, 470), "upper": (60, 60, 540, 960), "full": None}[argv[i + 1]]
            i += 2
        else:
            want.append(argv[i])
            i += 1
    os.makedirs(out, exist_ok=True)
    types = OUTFITS + MAKEUPS
    sel_types = [t for t in types if not want or t in want]
    names = [w for w in want if "_" in w]
    base = os.path.join(out, "base.svg")
    with open(base, "w") as f:
        f.write(compose({}, crop))
    files_by_type = {}
    for t in types:
        lst = load("ASSET/%s.json" % ("MakeUp" if t in MAKEUPS else "Outfit"))["entries"]
        for e in lst:
            if not e or not e["name"].startswith(t + "_"):
                continue
            if not (t in sel_types and not names) and e["name"] not in names:
                continue
            n = int(e["name"].split("_")[1])
            worn = {t: n}
            p = os.path.join(out, e["name"] + ".svg")
            with open(p, "w") as f:
                f.write(compose(worn, crop))
            files_by_type.setdefault(t, []).append(p)
    for t, files in files_by_type.items():
        sheet(os.path.join(out, "sheet_%s.png" % t), [base] + files, 360 if crop is None else 300)
        thumbs = [os.path.join(ASSETS, "art", "thumb", os.path.basename(f)) for f in files]
        thumbs = [th for th in thumbs if os.path.exists(th)]
        sheet(os.path.join(out, "thumbs_%s.png" % t), thumbs, 120)
    print("previews in", out)


if __name__ == "__main__":
    main(sys.argv[1:])
