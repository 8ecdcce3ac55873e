"""The item catalogue: which pictures make up each visual, and how its thumbnail is framed."""
import importlib

from item_types import Item, COUNTS, DEFAULTS, MAKEUPS, OUTFITS
import body as body_mod

# module that draws each type: module.draw(n) -> list of pieces for item number n
MODULES = {
    "Eyes": "mk_items", "Lip": "mk_items", "Eyebrows": "mk_items", "Blush": "mk_items", "Earrings": "mk_items",
    "Hair": "hair", "Top": "tops", "Bottom": "bottoms", "Dress": "dresses", "Socks": "legwear", "Shoes": "legwear",
    "Necklace": "accessories", "Hat": "accessories", "Bag": "accessories",
}


def body():
    return body_mod.body_piece()


def hands():
    return body_mod.hands_piece()


def bust():
    return body_mod.bust_piece()


def _drawer(t):
    try:
        mod = importlib.import_module(MODULES[t])
    except ModuleNotFoundError:
        return None
    return getattr(mod, "draw_" + t.lower(), None)


def catalogue():
    out = []
    for t in OUTFITS + MAKEUPS:
        draw = _drawer(t)
        if draw is None:
            continue
        first = 0 if t in DEFAULTS else 1
        for n in range(first, COUNTS[t] + 1):
            res = draw(n)
            if res is None:
                continue
            if isinstance(res, Item):
                out.append(res)
            else:
                out.append(Item(t, n, res))
    return out


FACE_BOX = (168, 150, 432, 414)


def thumb_layers(it, built, body_b, defaults):
    """Pictures to compose for an item's thumbnail, the canvas box to frame, and the largest scale."""
    own = sorted((built[pc.name] for pc in it.pieces), key=lambda b: b.piece.order)
    t = it.type
    if t in MAKEUPS and t != "Earrings" or t == "Hair":
        layers = [body_b] + [built[pc.name] for d in ("Eyes", "Lip", "Eyebrows") if d != t and d in defaults
                             for pc in defaults[d].pieces]
        if t != "Hair" and "Hair" in defaults:
            pass
        layers = sorted(layers + own, key=lambda b: b.piece.order)
        if t == "Hair":
            x0 = min(b.box[0] for b in own)
            y0 = min(b.box[1] for b in own)
            x1 = max(b.box[2] for b in own)
            y1 = max(b.box[3] for b in own)
            w = max(x1 - x0, 300)
            h = min(y1 - y0, w * 1.15)
            cx = (x0 + x1) / 2
            return layers, (cx - w / 2, y0, cx + w / 2, y0 + h), 1.0
        boxes = {"Eyes": (206, 240, 394, 336), "Lip": (262, 318, 338, 384), "Eyebrows": (214, 196, 386, 300), "Blush": (186, 236, 414, 392)}
        return layers, boxes.get(t, FACE_BOX), 2.8
    if t == "Earrings":
        b = own[0]
        x0, y0, x1, y1 = b.box
        return own, (x0 - 8, y0 - 4, x1 + 8, y1 + 4), 3.0
    if t == "Bag":
        if any(b.piece.name.endswith("_back") for b in own):
            return own, None, 1.4
        main = [b for b in own if b.piece.name == it.name] or [b for b in own if "strap" not in b.piece.name] or own
        x0, y0, x1, y1 = main[0].box
        pad = 24
        return own, (x0 - pad, y0 - pad, x1 + pad, y1 + pad), 1.8
    if t == "Necklace":
        return own, None, 2.6
    return own, None, 1.4
