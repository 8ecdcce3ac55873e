#!/usr/bin/env python3
"""Room art generator: backgrounds, slot looks, room templates, decoration thumbnails,
story pictures and the Misc / Thumbnail_Decoration asset lists.

    python3 tools/art/rooms/gen.py [--out DIR]      write everything under assets/ (or DIR)
    python3 tools/art/rooms/gen.py --preview DIR [--doll] [STATE ...]
        compose whole rooms into DIR for a look (nothing under assets/ changes).
        STATE: locked | 1 | 2 | 3 | mix | digits, one per slot in type order (0 = locked;
        used for the rooms with that many slots); default: locked 1 2 3 mix. --doll draws the doll where the home screen stands her
        and the first screenful as a frame.

Deterministic: the same sources give byte-identical files.
"""
import argparse
import importlib
import json
import math
import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))

import kit  # noqa: E402
from kit import Doc  # noqa: E402
from common import affine  # noqa: E402
from common.path import rect, rrect  # noqa: E402
from common.svg import document, num  # noqa: E402
from common import output  # noqa: E402
from common.output import ASSETS  # noqa: E402

# room<n>.py modules, one per room, in room order
ROOMS = [importlib.import_module("room%d" % n).ROOM
         for n in range(1, 10) if os.path.exists(os.path.join(HERE, "room%d.py" % n))]
W, H = 1800, 1400
THUMB = 240
# Where the home screen stands the doll (room coordinates, y down) and how big.
DOLL_FEET = (900, 1200)
DOLL_SCALE = 0.7


def box_of(look):
    x0, y0, x1, y1 = look.bbox()
    return (math.floor(x0), math.floor(y0), math.ceil(x1), math.ceil(y1))


def cropped_svg(look):
    x0, y0, x1, y1 = box_of(look)
    doc = Doc(x1 - x0, y1 - y0)
    doc.add(look.elements(affine.translate(-x0, -y0)))
    return doc.svg()


def sprite_name(room, key, o):
    return "%s_%s_%s" % (room["prefix"], key, "locked" if o == 0 else o)


def looks(room):
    """(slot, option, look) for every look that exists; looks are built once."""
    cache = room.setdefault("_looks", {})
    out = []
    for slot in room["slots"]:
        for o, fn in enumerate(slot["looks"]):
            if fn is None:
                continue
            k = (slot["key"], o)
            if k not in cache:
                cache[k] = fn()
            if cache[k] is not None:
                out.append((slot, o, cache[k]))
    return out


def look_of(room, slot, o):
    for s, oo, lk in looks(room):
        if s is slot and oo == o:
            return lk
    return None


# The background is cut into vertical strips: a whole room rasterised at a phone's pixel
# density would be wider than many GPUs allow for one texture. Strips overlap by a little so
# no seam shows at fractional scales (they are opaque, so the overlap draws the same pixels).
STRIPS = [("left", 0, 600), ("middle", 600, 1200), ("right", 1200, 1800)]
STRIP_PAD = 2


def strip_svg(room, x0, x1):
    a, b = x0 - STRIP_PAD, x1 + STRIP_PAD
    doc = Doc(b - a, H)
    els = []
    for e in background(room).elements():
        bb = e.bbox()
        if not bb or bb[2] < a or bb[0] > b:
            continue
        if bb[0] < a or bb[2] > b:
            # cut at the strip's edges, so the file holds only what it shows
            e = kit.cut_x(e, a, b)
            if e is None:
                continue
        els.append(e)
    doc.add([e.transform(affine.translate(-a, 0), 1) for e in els])
    return doc.svg()


def background(room):
    if "_bg" not in room:
        room["_bg"] = room["background"]()
    return room["_bg"]


def image_node(name, look, sprite, active):
    x0, y0, x1, y1 = box_of(look)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return {
        "name": name,
        "active": active,
        "rect": {"anchor": "center", "pos": [json_number(cx - W / 2), json_number(H / 2 - cy)], "size": [x1 - x0, y1 - y0]},
        "components": [{"type": "Image", "sprite": "art/rooms/" + sprite, "raycastTarget": False}],
    }


def json_number(v):
    return int(v) if float(v).is_integer() else round(v, 1)


def template(room):
    rid = room["id"]
    slot_nodes = {}
    decorations = []
    for slot in room["slots"]:
        children, opts = [], []
        for o in range(4):
            lk = look_of(room, slot, o) if o < len(slot["looks"]) else None
            node_name = "locked" if o == 0 else "option%d" % o
            if lk is None:
                opts.append(None)
                continue
            # the locked look is what a fresh room shows; the room view switches the rest
            children.append(image_node(node_name, lk, sprite_name(room, slot["key"], o), o == 0))
            opts.append("slots/%s/%s" % (slot["node"], node_name))
        decorations.append({"options": opts})
        slot_nodes[slot["key"]] = {
            "name": slot["node"],
            "rect": {"anchor": "stretch", "size": [0, 0]},
            "children": children,
        }
    order = room["depth"]
    assert sorted(order) == sorted(s["key"] for s in room["slots"]), "depth order must name every slot once"
    return {
        "name": "Room_%d" % rid,
        "rect": {"anchor": "center", "pivot": [0.5, 0.5], "pos": [0, 0], "size": [W, H]},
        "components": [{"type": "UIRoom", "slotDecorations": decorations}],
        "children": [
            {"name": "background", "rect": {"anchor": "stretch", "size": [0, 0]},
             "children": [{"name": part, "rect": {"anchor": "center", "pos": [(x0 + x1) / 2 - W / 2, 0],
                                                  "size": [x1 - x0 + 2 * STRIP_PAD, H]},
                           "components": [{"type": "Image", "sprite": "art/rooms/%s_bg_%s" % (room["prefix"], part),
                                           "raycastTarget": False}]}
                          for part, x0, x1 in STRIPS]},
            # slot nodes are in drawing order (back to front); the component lists them by type
            {"name": "slots", "rect": {"anchor": "stretch", "size": [0, 0]},
             "children": [slot_nodes[k] for k in order]},
        ],
    }


def compose(room, state):
    """Every element of the room with each slot showing state[type - 1]."""
    by_key = {s["key"]: (i, s) for i, s in enumerate(room["slots"])}
    els = list(background(room).elements())
    for key in room["depth"]:
        i, slot = by_key[key]
        lk = look_of(room, slot, state[i])
        if lk is not None:
            els.extend(lk.elements())
    return els


def state_of(room, want):
    n = len(room["slots"])
    def best(slot, o):
        while o > 0 and (o >= len(slot["looks"]) or slot["looks"][o] is None):
            o -= 1
        return o
    if want == "locked":
        return [0] * n
    if want in ("1", "2", "3"):
        return [best(s, int(want)) for s in room["slots"]]
    if want == "mix":
        return [best(s, (i * 2 + room["id"]) % 3 + 1) for i, s in enumerate(room["slots"])]
    if re.fullmatch(r"[0-3]+", want) and len(want) == n and n > 1:
        return [best(s, int(c)) for s, c in zip(room["slots"], want)]
    raise SystemExit("bad state %r for room %d (%d slots)" % (want, room["id"], n))


# ---------------------------------------------------------------- thumbnails

def tile():
    t = kit.Flat()
    r = rrect(10, 10, THUMB - 20, THUMB - 20, 44)
    t.add(kit.F(r.move(3, 5), "shadow", opacity=0.10))
    t.add(kit.F(r, kit.linear(0, 10, 0, THUMB - 10, [(0, "#FFF8F1"), (1, "#FBE4EC")])))
    t.add(kit.F(rrect(24, 22, THUMB - 48, 70, 30), "#FFFFFF", opacity=0.45))
    t.add(kit.S(r, "#FFFFFF", 6))
    return t


def thumb_svg(look):
    x0, y0, x1, y1 = look.bbox()
    w, h = x1 - x0, y1 - y0
    # flat pieces (rugs) may use more of the width; nothing touches the tile's rim
    s = min(196 / w, 184 / h)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    tx, ty = THUMB / 2, THUMB / 2 + 2
    m = affine.mul(affine.translate(tx, ty), affine.mul(affine.scale(s), affine.translate(-cx, -cy)))
    doc = Doc(THUMB, THUMB)
    doc.add(tile().elements())
    doc.add(look.elements(m, outline=3.5, width_scale=max(s, 0.45)))
    return doc.svg()


# ---------------------------------------------------------------- story pictures

SW, SH = 560, 320


def story_svg(room):
    st = room["story"]
    x0, y0, w = st["crop"]
    s = SW / w
    m = affine.mul(affine.scale(s), affine.translate(-x0, -y0))
    doc = Doc(SW, SH)
    els = [e.transform(m, max(s, 0.5)) for e in compose(room, st["state"])]
    doc.add(els)
    warm = kit.Flat()
    warm.add(kit.F(rect(0, 0, SW, SH), kit.radial(SW * st.get("glow", 0.5), SH * 0.3, SW * 0.75,
                                                     [(0, "#FFE9B8", 0.0), (0.55, "#FFD9A0", 0.10), (1, "#E8739A", 0.28)])))
    for (x, y, r) in st.get("sparkles", []):
        warm.add(kit.F(kit.sparkle(x, y, r), "#FFFFFF", opacity=0.9))
    doc.add(warm.elements())
    return doc.svg()


# ---------------------------------------------------------------- preview

def doll_group():
    path = os.path.join(ASSETS, "art", "doll", "body.svg")
    if not os.path.exists(path):
        return ""
    with open(path, encoding="utf-8") as f:
        src = f.read()
    m = re.search(r'<svg[^>]*width="([\d.]+)"[^>]*height="([\d.]+)"[^>]*>(.*)</svg>', src, re.S)
    if not m:
        return ""
    bw, bh, inner = float(m.group(1)), float(m.group(2)), m.group(3)
    inner = re.sub(r'id="([^"]+)"', r'id="doll_\1"', inner)
    inner = re.sub(r'url\(#([^)]+)\)', r'url(#doll_\1)', inner)
    k = DOLL_SCALE
    fx, fy = DOLL_FEET
    x = fx - k * bw / 2
    y = fy - k * bh
    return '<g transform="translate(%s %s) scale(%s)">%s</g>' % (num(x), num(y), k, inner)


def sprite_svgs(room):
    """The picture of every sprite the template names, exactly as it is written out."""
    out = {"art/rooms/%s_bg_%s" % (room["prefix"], part): strip_svg(room, x0, x1) for part, x0, x1 in STRIPS}
    for slot, o, lk in looks(room):
        out["art/rooms/" + sprite_name(room, slot["key"], o)] = cropped_svg(lk)
    return out


def inline(svg, x, y, tag):
    m = re.search(r"<svg[^>]*>(.*)</svg>", svg, re.S)
    inner = re.sub(r'id="([^"]+)"', r'id="%s_\1"' % tag, m.group(1))
    inner = re.sub(r"url\(#([^)]+)\)", r"url(#%s_\1)" % tag, inner)
    return '<g transform="translate(%s %s)">%s</g>' % (num(x), num(y), inner)


def compose_template(room, state):
    """The room as the game builds it: the template's image nodes placed by their rects,
    each showing its own picture; slot i shows its node for state[i]."""
    tpl = template(room)
    svgs = sprite_svgs(room)
    names = {}
    for i, sd in enumerate(tpl["components"][0]["slotDecorations"]):
        path = sd["options"][state[i]] if state[i] < len(sd["options"]) else None
        if path:
            names[path] = True
    parts = []
    n = 0

    def walk(node, path):
        nonlocal n
        for c in node.get("children", []):
            p = (path + "/" if path else "") + c["name"]
            img = [k for k in c.get("components", []) if k["type"] == "Image"]
            shown = (p in names) if p.startswith("slots/") and p.count("/") == 2 else True
            if img and shown:
                r = c["rect"]
                if r["anchor"] == "stretch":
                    x, y = 0, 0
                else:
                    x = W / 2 + r["pos"][0] - r["size"][0] / 2
                    y = H / 2 - r["pos"][1] - r["size"][1] / 2
                n += 1
                parts.append(inline(svgs[img[0]["sprite"]], x, y, "s%d" % n))
            walk(c, p)
    walk(tpl, "")
    return document(W, H, parts)


def preview(out_dir, wanted, doll):
    out = output.Output(out_dir)
    files = []
    for room in ROOMS:
        for want in wanted:
            if re.fullmatch(r"[0-3]+", want) and len(want) > 1 and len(want) != len(room["slots"]):
                continue  # a digit string names one slot per type, so it fits only rooms of that size
            st = state_of(room, want)
            svg = compose_template(room, st)
            if doll:
                frame = ('<path d="M540 60H1260V1340H540Z" fill="none" stroke="#4A2C5E" stroke-width="4" '
                         'stroke-dasharray="18 12" opacity="0.6"/>')
                svg = svg.replace("\n</svg>", "\n" + doll_group() + frame + "\n</svg>")
            files.append(out.shown(out.write("room%d_%s.svg" % (room["id"], want), svg)))
    for room in ROOMS:
        names = []
        for slot, o, lk in looks(room):
            if o == 0:
                continue
            names.append(out.write("thumb_%d_%d_%d.svg" % (room["id"], slot["type"], o), thumb_svg(lk)))
        names.append(out.write("story_%d.svg" % room["id"], story_svg(room)))
        files.extend(out.shown(n) for n in names)
    print("\n".join(files))


# ---------------------------------------------------------------- assets

def build(out):
    misc, thumbs = [], []
    for room in ROOMS:
        rid = room["id"]
        for t, slot in enumerate(room["slots"], 1):
            assert slot["type"] == t, "slot types must run 1..N in order"
        for part, x0, x1 in STRIPS:
            out.write("art/rooms/%s_bg_%s.svg" % (room["prefix"], part), strip_svg(room, x0, x1))
        for slot, o, lk in looks(room):
            out.write("art/rooms/%s.svg" % sprite_name(room, slot["key"], o), cropped_svg(lk))
            if o > 0:
                tn = "Room_%d_%d_%d" % (rid, slot["type"], o)
                out.write("art/rooms/thumb/%s.svg" % tn, thumb_svg(lk))
                thumbs.append({"name": tn, "sprite": "art/rooms/thumb/" + tn})
        out.write("ROOM/Room_%d.json" % rid, json.dumps(template(room), indent=1, ensure_ascii=False) + "\n")
        out.write("art/story/Story_%d.svg" % rid, story_svg(room))
        misc.append({"name": "Room_%d" % rid, "template": "ROOM/Room_%d" % rid})
    out.write("ASSET/Misc.json", output.entry_list(misc))
    out.write("ASSET/Thumbnail_Decoration.json", output.entry_list(thumbs))
    # pictures of looks that no longer exist would linger unnoticed
    for folder, pattern in (("art/rooms", r".*\.svg"), ("art/rooms/thumb", r".*\.svg"),
                            ("ROOM", r"Room_\d+\.json"), ("art/story", r"Story_\d+\.svg")):
        out.prune(folder, pattern)


def check(out):
    """Read back what was written and test it the way the game will use it."""
    problems = []

    def svg_size(sprite):
        rel = sprite + ".svg"
        if not out.exists(rel):
            return None
        m = re.search(r'width="([\d.]+)" height="([\d.]+)" viewBox="0 0 ([\d.]+) ([\d.]+)"', out.read(rel)[:400])
        if not m or m.group(1) != m.group(3) or m.group(2) != m.group(4):
            problems.append("%s: width/height and viewBox differ" % rel)
            return None
        return [float(m.group(1)), float(m.group(2))]

    for room in ROOMS:
        name = "Room_%d" % room["id"]
        tpl = json.loads(out.read("ROOM/%s.json" % name))
        where = "ROOM/%s" % name
        if tpl["name"] != name or tpl["rect"]["size"] != [W, H]:
            problems.append("%s: root must be %s of %dx%d" % (where, name, W, H))
        nodes = {}

        def walk(node, prefix):
            for c in node.get("children", []):
                p = prefix + c["name"]
                nodes[p] = c
                walk(c, p + "/")
        walk(tpl, "")
        for p, node in nodes.items():
            for comp in node.get("components", []):
                if comp.get("type") == "Image":
                    size = svg_size(comp["sprite"])
                    if size is None:
                        problems.append("%s/%s: picture %s is missing" % (where, p, comp["sprite"]))
                    elif node["rect"].get("anchor") != "stretch" and [float(v) for v in node["rect"]["size"]] != size:
                        problems.append("%s/%s: rect %s but the picture is %s" % (where, p, node["rect"]["size"], size))
        slots = tpl["components"][0]["slotDecorations"]
        if len(slots) != len(room["slots"]):
            problems.append("%s: %d slot entries for %d decoration types" % (where, len(slots), len(room["slots"])))
        for t, sd in enumerate(slots, 1):
            opts = sd["options"]
            if len(opts) != 4 or opts[1] is None:
                problems.append("%s: type %d needs entries 0..3 and an option 1" % (where, t))
            for o, p in enumerate(opts):
                if p is not None and p not in nodes:
                    problems.append("%s: type %d option %d names %s, which is not in the template" % (where, t, o, p))
                elif p is not None and nodes[p].get("active", True) != (o == 0):
                    problems.append("%s: %s should start %s" % (where, p, "shown" if o == 0 else "hidden"))
            for o in (1, 2, 3):
                tn = "art/rooms/thumb/Room_%d_%d_%d" % (room["id"], t, o)
                if (opts[o] is not None) != (svg_size(tn) is not None):
                    problems.append("%s: thumbnail %s and option %d disagree" % (where, tn, o))
    for e in json.loads(out.read("ASSET/Thumbnail_Decoration.json"))["entries"]:
        if e and svg_size(e["sprite"]) is None:
            problems.append("ASSET/Thumbnail_Decoration: %s has no picture" % e["name"])
    if problems:
        raise SystemExit("room content problems:\n  " + "\n  ".join(problems))


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--preview", metavar="DIR", help="compose whole rooms into DIR instead of writing assets")
    ap.add_argument("--doll", action="store_true", help="with --preview: draw the doll and the first screenful")
    ap.add_argument("states", nargs="*", metavar="STATE", help="with --preview: room states to compose")
    output.add_arguments(ap)
    args = ap.parse_args(argv)
    if args.preview:
        if os.path.abspath(args.preview).startswith(os.path.abspath(ASSETS)):
            ap.error("preview goes outside assets/: %s" % args.preview)
        preview(args.preview, args.states or ["locked", "1", "2", "3", "mix"], args.doll)
        return
    if args.states or args.doll:
        ap.error("room states and --doll go with --preview")
    out = output.from_args(args)
    build(out)
    check(out)
    out.finish()


if __name__ == "__main__":
    main(sys.argv[1:])
