#!/usr/bin/env python3
"""Writes the UI art kit, icons, loading art, avatars, theme badges and runway backgrounds,
the 9-slice borders and the "UI" and "Themes" asset lists.

    python3 tools/art/ui/build.py [--only icons,kit,loading,avatars,themes]

Deterministic: the same sources give byte-identical files.
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

import icons  # noqa: E402
import kit  # noqa: E402
import loading  # noqa: E402
import avatars  # noqa: E402
import themes  # noqa: E402


def write(rel, text):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return path


def build_icons():
    out = []
    for name, fn in icons.ICONS.items():
        out.append(write("art/ui/%s.svg" % name, fn().svg()))
    return out


def build_kit():
    out = []
    for name, fn in kit.PIECES.items():
        out.append(write("art/ui/%s.svg" % name, fn().svg()))
    slices = "{\n" + ",\n".join('  "%s": [%s]' % (k, ", ".join(str(v) for v in b))
                                  for k, b in sorted(kit.SLICES.items())) + "\n}\n"
    out.append(write("art/ui/slices.json", slices))
    return out


def build_loading():
    return [write("art/ui/%s.svg" % name, fn().svg()) for name, fn in loading.PIECES.items()]


def build_avatars():
    return [write("art/avatars/%s.svg" % name, fn().svg()) for name, fn in avatars.PIECES.items()]


def build_themes():
    out = []
    for n, (color, motif, draw) in themes.BADGES.items():
        out.append(write("art/themes/theme_%d.svg" % n, themes.badge(color, motif, draw).svg()))
    for n, fn in getattr(themes, "BACKGROUNDS", {}).items():
        out.append(write("art/themes/background_%d.svg" % n, fn().svg()))
    return out


ICON_ENTRIES = ["Coin", "Star", "AdBlock", "Item",
                "Hair", "Top", "Bottom", "Dress", "Socks", "Shoes", "Necklace", "Hat", "Bag",
                "Eyes", "Lip", "Eyebrows", "Blush", "Earrings"]


def entry_list(entries):
    return '{ "entries": [\n' + ",\n".join("  " + json.dumps(e) for e in entries) + "\n] }\n"


def build_lists():
    ui = [{"name": "Icon_" + n, "sprite": "art/ui/icon_" + n.lower()} for n in ICON_ENTRIES]
    ui += [{"name": "Avatar_%d" % i, "sprite": "art/avatars/avatar_%d" % i} for i in range(1, 13)]
    ui += [{"name": "Theme_%d" % i, "sprite": "art/themes/theme_%d" % i} for i in range(1, 10)]
    ui += [{"name": "Story_%d" % i, "sprite": "art/story/Story_%d" % i} for i in range(1, 4)]
    themes = [{"name": "Background_%d" % i, "sprite": "art/themes/background_%d" % i} for i in range(1, 10)]
    return [write("ASSET/UI.json", entry_list(ui)), write("ASSET/Themes.json", entry_list(themes))]


GROUPS = {"icons": build_icons, "kit": build_kit, "loading": build_loading, "avatars": build_avatars, "themes": build_themes, "lists": build_lists}


def check(files):
    """What the game's rasteriser needs, and that every list entry has its picture."""
    import re
    bad = []
    for path in files:
        if not path.endswith(".svg"):
            continue
        text = open(path, encoding="utf-8").read()
        m = re.match(r'<svg [^>]*width="([\d.]+)" height="([\d.]+)" viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
        if not m or m.group(1) != m.group(3) or m.group(2) != m.group(4):
            bad.append("%s: width/height must equal the viewBox size" % path)
        for tag in ("<text", "<clipPath", "<mask", "<filter", "<image", "<use"):
            if tag in text:
                bad.append("%s: uses %s, which the rasteriser ignores" % (path, tag))
        for g in re.findall(r"<(?:linear|radial)Gradient[^>]*>", text):
            if 'gradientUnits="userSpaceOnUse"' not in g:
                bad.append("%s: gradient without userSpaceOnUse" % path)
        if len(text) > 80000:
            bad.append("%s: %d bytes, keep pictures small" % (path, len(text)))
    for lst in ("ASSET/UI.json", "ASSET/Themes.json"):
        data = json.load(open(os.path.join(ASSETS, lst), encoding="utf-8"))
        for i, e in enumerate(data["entries"]):
            if e and not e["sprite"].startswith("art/story/") and \
                    not os.path.exists(os.path.join(ASSETS, e["sprite"] + ".svg")):
                bad.append("%s entry %d (%s): no picture %s.svg" % (lst, i, e["name"], e["sprite"]))
    return bad


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", default="")
    args = ap.parse_args()
    wanted = [g for g in args.only.split(",") if g] or list(GROUPS)
    written = []
    for g in wanted:
        files = GROUPS[g]()
        written += files
        print("%s: %d files" % (g, len(files)))
    problems = check(written)
    for p in problems:
        print("error: " + os.path.relpath(p, ROOT) if p.startswith(ROOT) else "error: " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
