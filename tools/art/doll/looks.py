#!/usr/bin/env python3
"""Whole outfits on the doll (composed from the written assets like preview.py), to check that
items of different types sit together: python3 tools/art/doll/looks.py [OUT_DIR]"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import preview  # noqa: E402

LOOKS = {
    "university": {"Hair": 8, "Top": 14, "Bottom": 4, "Socks": 10, "Shoes": 9, "Bag": 3, "Hat": 1, "Eyes": 1, "Lip": 1},
    "casual": {"Hair": 1, "Top": 1, "Bottom": 1, "Shoes": 1, "Bag": 1, "Necklace": 2, "Hat": 2},
    "night_party": {"Hair": 10, "Dress": 6, "Shoes": 7, "Necklace": 3, "Bag": 9, "Eyes": 3, "Lip": 4, "Earrings": 5},
    "princess": {"Hair": 9, "Dress": 2, "Shoes": 8, "Hat": 5, "Necklace": 7, "Eyes": 4, "Lip": 5, "Blush": 1},
    "romantic_night": {"Hair": 12, "Dress": 3, "Shoes": 3, "Necklace": 1, "Bag": 4, "Eyes": 8, "Lip": 2, "Earrings": 4},
    "coffee_date": {"Hair": 5, "Top": 6, "Bottom": 11, "Socks": 1, "Shoes": 4, "Bag": 6, "Eyes": 6, "Blush": 3},
    "red_carpet": {"Hair": 14, "Dress": 10, "Shoes": 3, "Necklace": 7, "Bag": 4, "Earrings": 5, "Eyes": 5, "Lip": 2, "Hat": 9},
    "street": {"Hair": 11, "Top": 11, "Bottom": 8, "Shoes": 10, "Hat": 6, "Bag": 10, "Necklace": 10, "Eyebrows": 2},
    "music_idol": {"Hair": 4, "Top": 4, "Bottom": 9, "Socks": 3, "Shoes": 6, "Hat": 8, "Bag": 8, "Necklace": 9, "Eyes": 7, "Lip": 8, "Blush": 6},
}


def main(argv):
    out = argv[0] if argv else "/tmp/doll-looks"
    os.makedirs(out, exist_ok=True)
    files = []
    for name, worn in LOOKS.items():
        p = os.path.join(out, name + ".svg")
        with open(p, "w") as f:
            f.write(preview.compose(worn))
        files.append(p)
    preview.sheet(os.path.join(out, "looks.png"), files, 420)
    print("looks in", out)


if __name__ == "__main__":
    main(sys.argv[1:])
