#!/usr/bin/env python3
"""Writes the UI art kit, icons, loading art, avatars, theme badges and runway backgrounds,
the 9-slice borders and the "UI" and "Themes" asset lists.

    python3 tools/art/ui/build.py [--only icons,kit,loading,avatars,themes,lists] [--out DIR]

Deterministic: the same sources give byte-identical files.
"""
import argparse
import json
import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))

import icons  # noqa: E402
import kit  # noqa: E402
import loading  # noqa: E402
import avatars  # noqa: E402
import themes  # noqa: E402
from common import output  # noqa: E402


def build_icons(out):
    return [out.write("art/ui/%s.svg" % name, fn().svg()) for name, fn in icons.ICONS.items()]


def build_kit(out):
    files = [out.write("art/ui/%s.svg" % name, fn().svg()) for name, fn in kit.PIECES.items()]
    slices = "{\n" + ",\n".join('  "%s": [%s]' % (k, ", ".join(str(v) for v in b))
                                  for k, b in sorted(kit.SLICES.items())) + "\n}\n"
    return files + [out.write("art/ui/slices.json", slices)]


def build_loading(out):
    return [out.write("art/ui/%s.svg" % name, fn().svg()) for name, fn in loading.PIECES.items()]


def build_avatars(out):
    return [out.write("art/avatars/%s.svg" % name, fn().svg()) for name, fn in avatars.PIECES.items()]


def build_themes(out):
    files = [out.write("art/themes/theme_%d.svg" % n, themes.badge(color, motif, draw).svg())
             for n, (color, motif, draw) in themes.BADGES.items()]
    return files + [out.write("art/themes/background_%d.svg" % n, fn().svg()) for n, fn in themes.BACKGROUNDS.items()]


ICON_ENTRIES = ["Coin", "Star", "AdBlock", "Item",
                "Hair", "Top", "Bottom", "Dress", "Socks", "Shoes", "Necklace", "Hat", "Bag",
                "Eyes", "Lip", "Eyebrows", "Blush", "Earrings"]


def build_lists(out):
    ui = [{"name": "Icon_" + n, "sprite": "art/ui/icon_" + n.lower()} for n in ICON_ENTRIES]
    ui += [{"name": "Avatar_%d" % i, "sprite": "art/avatars/avatar_%d" % i} for i in range(1, 13)]
    ui += [{"name": "Theme_%d" % i, "sprite": "art/themes/theme_%d" % i} for i in range(1, 10)]
    ui += [{"name": "Story_%d" % i, "sprite": "art/story/Story_%d" % i} for i in range(1, 4)]
    themes = [{"name": "Background_%d" % i, "sprite": "art/themes/background_%d" % i} for i in range(1, 10)]
    return [out.write("ASSET/UI.json", output.entry_list(ui)), out.write("ASSET/Themes.json", output.entry_list(themes))]


GROUPS = {"icons": build_icons, "kit": build_kit, "loading": build_loading, "avatars": build_avatars, "themes": build_themes, "lists": build_lists}


def check(out, files):
    """What the game's rasteriser needs, and that every list entry has its picture."""
    bad = []
    for path in files:
        if not path.endswith(".svg"):
            continue
        text = out.read(path)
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
        if not out.exists(lst):
            continue
        data = json.loads(out.read(lst))
        for i, e in enumerate(data["entries"]):
            if e and not e["sprite"].startswith("art/story/") and not out.exists(e["sprite"] + ".svg"):
                bad.append("%s entry %d (%s): no picture %s.svg" % (lst, i, e["name"], e["sprite"]))
    return bad


def main():
    ap = argparse.ArgumentParser(description="Writes the UI art, the 9-slice borders and the UI and Themes lists.")
    ap.add_argument("--only", default="", help="comma-separated groups: " + ",".join(GROUPS))
    output.add_arguments(ap)
    args = ap.parse_args()
    wanted = [g for g in args.only.split(",") if g] or list(GROUPS)
    unknown = [g for g in wanted if g not in GROUPS]
    if unknown:
        ap.error("unknown group %s (groups: %s)" % (", ".join(unknown), ", ".join(GROUPS)))
    out = output.from_args(args)
    written = []
    for g in wanted:
        files = GROUPS[g](out)
        written += files
        print("%s: %d files" % (g, len(files)))
    if not args.only:
        for folder in ("art/ui", "art/avatars", "art/themes"):
            out.prune(folder, r".*\.(svg|json)")
    problems = check(out, written)
    for p in problems:
        print("error: " + p)
    out.finish()
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
