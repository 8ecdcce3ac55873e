"""The doll's item types and the Item record: what the drawers, the catalogue (items.py) and the
generator (gen.py) share, in a module of its own so that none of them imports another's."""

OUTFITS = ["Hair", "Top", "Bottom", "Dress", "Socks", "Shoes", "Necklace", "Hat", "Bag"]
MAKEUPS = ["Eyes", "Lip", "Eyebrows", "Blush", "Earrings"]
COUNTS = {"Hair": 14, "Top": 14, "Bottom": 12, "Dress": 12, "Socks": 10, "Shoes": 10, "Necklace": 10,
          "Hat": 10, "Bag": 10, "Eyes": 8, "Lip": 8, "Eyebrows": 6, "Blush": 6, "Earrings": 6}
DEFAULTS = {"Hair", "Top", "Bottom", "Eyes", "Lip", "Eyebrows"}  # types with an item 0 the doll starts in


class Item:
    """One visual: pieces, each placed once or more (a pair of earrings shares one picture)."""

    def __init__(self, type_, n, pieces, placements=None):
        self.type = type_
        self.n = n
        self.pieces = pieces
        # placements: list of (child name, piece, dx) where dx moves the picture sideways
        self.placements = placements or [(pc_child_name(pc, type_, n), pc, 0.0) for pc in pieces]

    @property
    def name(self):
        return "%s_%d" % (self.type, self.n)


def pc_child_name(pc, type_, n):
    base = "%s_%d" % (type_, n)
    if pc.name == base:
        return "main"
    return pc.name[len(base) + 1:] if pc.name.startswith(base + "_") else pc.name
