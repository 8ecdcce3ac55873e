#!/usr/bin/env python3
"""Builds the doll art: piece pictures, item templates, the doll template, thumbnails and
asset lists. Deterministic; re-run after any change:

    python3 tools/art/doll/gen.py            # writes assets/ (or --out DIR)
    python3 tools/art/doll/gen.py --only Hair_3 Top_7   # writes just these items (faster)

Previews (full-doll composites and contact sheets) are made by preview.py beside this file.
"""
import argparse
import json
import math
import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))

import figure as F  # noqa: E402
import items  # noqa: E402
import paper  # noqa: E402
from paper import render  # noqa: E402
from item_types import MAKEUPS, OUTFITS  # noqa: E402
from common import output  # noqa: E402
from common.svg import document  # noqa: E402

WARDROBE = ([("Hair", n) for n in range(1, 5)] + [("Top", n) for n in range(1, 5)] + [("Bottom", n) for n in range(1, 5)]
            + [("Dress", n) for n in range(1, 5)] + [("Shoes", n) for n in range(1, 4)] + [("Hat", n) for n in range(1, 4)]
            + [("Bag", n) for n in range(1, 4)] + [("Necklace", n) for n in range(1, 4)])
BACKDROP = {"Hair": "#F9E3EE", "Top": "#E9F3FC", "Bottom": "#EEE6FA", "Dress": "#FCE6EE", "Socks": "#E8F7F0",
            "Shoes": "#FFF0E2", "Necklace": "#FFF6DA", "Hat": "#EAF5FD", "Bag": "#FDEBE8", "Eyes": "#EEE6FA",
            "Lip": "#FCE6EE", "Eyebrows": "#F4ECE4", "Blush": "#FDEBE8", "Earrings": "#FFF6DA"}

MARGIN = 2  # extra units around each picture beyond its drawn extent


def piece_box(els):
    x0 = y0 = 1e9
    x1 = y1 = -1e9
    for e in els:
        ext = e.extent()
        for x, y in e.points():
            x0, y0 = min(x0, x - ext), min(y0, y - ext)
            x1, y1 = max(x1, x + ext), max(y1, y + ext)
    return (math.floor(x0 - MARGIN), math.floor(y0 - MARGIN), math.ceil(x1 + MARGIN), math.ceil(y1 + MARGIN))


def json_text(obj):
    text = json.dumps(obj, indent=1)
    # keep short number pairs on one line: "pos": [0, 12.5]
    return re.sub(r"\[\s+(-?[\d.]+),\s+(-?[\d.]+)\s+\]", r"[\1, \2]", text) + "\n"


class Built:
    def __init__(self, piece, els, box):
        self.piece = piece
        self.els = els
        self.box = box

    @property
    def sprite(self):
        return "art/doll/" + self.piece.name


def build_piece(out, pc):
    els = pc.elements()
    box = piece_box(els)
    x0, y0, x1, y1 = box
    body = [s for s in (render(e, -x0, -y0) for e in els) if s]
    out.write("art/doll/%s.svg" % pc.name, document(x1 - x0, y1 - y0, body))
    return Built(pc, els, box)


def image_node(name, built, cx, cy, ox, oy, order):
    """Node for one picture whose centre is (cx, cy) on the canvas, relative to point (ox, oy)."""
    x0, y0, x1, y1 = built.box
    return {"name": name,
            "rect": {"anchor": "center", "pos": [round(cx - ox, 1), round(oy - cy, 1)], "size": [x1 - x0, y1 - y0]},
            "components": [{"type": "Image", "sprite": built.sprite, "sortingOrder": order, "raycastTarget": False}]}


def item_template(item, built):
    sx, sy = F.SLOTS[item.type]
    children = []
    for child, pc, dx in item.placements:
        b = built[pc.name]
        x0, y0, x1, y1 = b.box
        children.append(image_node(child, b, (x0 + x1) / 2 + dx, (y0 + y1) / 2, sx, sy, pc.order))
    return {"name": item.name, "rect": {"anchor": "center", "pos": [0, 0], "size": [0, 0]}, "children": children}


def pinnet_template(figure_built):
    figure = []
    for b in figure_built:
        x0, y0, x1, y1 = b.box
        figure.append(image_node(b.piece.name, b, (x0 + x1) / 2, (y0 + y1) / 2, F.CX, F.H, b.piece.order))
    slots = []
    for t in OUTFITS + MAKEUPS:
        x, y = F.SLOTS[t]
        if t in MAKEUPS:
            comp = {"type": "SlotMakeUp", "makeUp": t}
        elif t == "Dress":
            comp = {"type": "SlotDress", "outfit": "Dress", "overrideSlots": ["slots/Top", "slots/Bottom"]}
        elif t in ("Top", "Bottom"):
            comp = {"type": "SlotOutfit", "outfit": t, "overrideSlots": ["slots/Dress"]}
        else:
            comp = {"type": "SlotOutfit", "outfit": t, "overrideSlots": []}
        slots.append({"name": t, "rect": {"anchor": "center", "pos": [x - F.CX, F.H - y], "size": [0, 0]},
                      "components": [comp]})
    return {
        "name": "Pinnet",
        "rect": {"anchor": "center", "pivot": [0.5, 0], "pos": [0, 0], "size": [F.W, F.H]},
        "components": [{"type": "SortingGroup", "sortingOrder": 0},
                       {"type": "Pinnet", "outfitSlots": ["slots/" + t for t in OUTFITS],
                        "makeUpSlots": ["slots/" + t for t in MAKEUPS]}],
        "children": [
            # zero-sized nodes at the feet: children are placed relative to the doll's pivot
            {"name": "figure", "rect": {"anchor": "bottom", "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0]},
             "children": figure},
            {"name": "slots", "rect": {"anchor": "bottom", "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0]},
             "children": slots},
        ],
    }


# ---------------------------------------------------------------- thumbnails

def thumb_svg(type_, layers, focus=None, max_scale=1.0, size=240, pad=14):
    """layers: list of Built pictures (already in drawing order) composed into a square.
    focus: the canvas box to frame (defaults to the union of the layers)."""
    if focus is None:
        x0 = min(b.box[0] for b in layers)
        y0 = min(b.box[1] for b in layers)
        x1 = max(b.box[2] for b in layers)
        y1 = max(b.box[3] for b in layers)
    else:
        x0, y0, x1, y1 = focus
    w, h = x1 - x0, y1 - y0
    s = min((size - 2 * pad) / w, (size - 2 * pad) / h, max_scale)
    tx = size / 2 - (x0 + w / 2) * s
    ty = size / 2 - (y0 + h / 2) * s
    k = max(1.0, 0.62 / s)  # keep outlines and details readable when shrunk
    parts = ['<circle cx="120" cy="120" r="112" fill="%s"/>' % BACKDROP[type_]]
    inner = []
    vx0, vy0 = (0 - tx) / s, (0 - ty) / s
    vx1, vy1 = (size - tx) / s, (size - ty) / s
    for b in layers:
        for e in b.els:
            pts = e.points()
            if pts:
                ex0 = min(p[0] for p in pts)
                ex1 = max(p[0] for p in pts)
                ey0 = min(p[1] for p in pts)
                ey1 = max(p[1] for p in pts)
                if ex1 < vx0 or ex0 > vx1 or ey1 < vy0 or ey0 > vy1:
                    continue
            if k != 1.0 and e.attrs.get("stroke"):
                e = paper.El(e.kind, e.data, **dict(e.attrs, stroke_width=e.attrs.get("stroke_width", 2) * k))
            r = render(e)
            if r:
                inner.append(r)
    parts.append('<g transform="translate(%.2f %.2f) scale(%.4f)">' % (tx, ty, s))
    parts += inner
    parts.append("</g>")
    return document(size, size, parts)


def main(argv):
    ap = argparse.ArgumentParser(description="Writes the doll's pictures, templates, thumbnails and asset lists.")
    ap.add_argument("--only", nargs="+", metavar="ITEM", help="just these items (plus the defaults), e.g. Hair_3")
    output.add_arguments(ap)
    args = ap.parse_args(argv)
    only = set(args.only) if args.only else None
    out = output.from_args(args)
    catalogue = items.catalogue()
    body = build_piece(out, items.body())
    hands = [build_piece(out, pc) for pc in items.hands()]
    bust_pc = items.bust()
    bust_els = bust_pc.elements()
    bust = Built(bust_pc, bust_els, piece_box(bust_els))  # thumbnails only, not written
    defaults = {it.type: it for it in catalogue if it.n == 0}
    built = {}
    for it in catalogue:
        if only and it.name not in only and it.n != 0:
            continue
        for pc in it.pieces:
            built[pc.name] = build_piece(out, pc)
        out.write("DOLL/%s/%s.json" % ("MakeUp" if it.type in MAKEUPS else "Outfit", it.name),
                  json_text(item_template(it, built)))
    out.write("DOLL/Pinnet.json", json_text(pinnet_template([body] + hands)))
    # thumbnails
    for it in catalogue:
        if it.n == 0 or (only and it.name not in only):
            continue
        layers, focus, ms = items.thumb_layers(it, built, bust, defaults)
        out.write("art/thumb/%s.svg" % it.name, thumb_svg(it.type, layers, focus, ms))
    # asset lists
    if not only:
        for set_name, types in (("Outfit", OUTFITS), ("MakeUp", MAKEUPS)):
            entries = [{"name": it.name, "template": "DOLL/%s/%s" % (set_name, it.name)}
                       for it in catalogue if it.type in types]
            out.write("ASSET/%s.json" % set_name, json_text({"entries": entries}))
            th = [{"name": it.name, "sprite": "art/thumb/" + it.name} for it in catalogue if it.type in types and it.n > 0]
            out.write("ASSET/Thumbnail_%s.json" % set_name, json_text({"entries": th}))
        wd = [{"name": "Item_%d" % (i + 1), "sprite": "art/thumb/%s_%d" % (t, n)} for i, (t, n) in enumerate(WARDROBE)]
        out.write("ASSET/Thumbnail_Wardrobe.json", json_text({"entries": wd}))
        # drop pictures and templates of items that are no longer drawn
        for folder in ("art/doll", "art/thumb", "DOLL/Outfit", "DOLL/MakeUp"):
            out.prune(folder, r".*\.(svg|json)")
    out.finish()
    print("%d items, %d pictures" % (len(catalogue), len(built) + 1 + len(hands)))


if __name__ == "__main__":
    main(sys.argv[1:])
