#!/usr/bin/env python3
"""Generator of the decoration road's pictures (assets/art/decorate/): the task pop-up's board,
cards, banner and gift box, the decoration screen's look buttons and highlight, the rating
pop-up's heart.

    python3 tools/art/decorate/build.py [--out DIR]

Deterministic: the same sources give byte-identical files. The pop-up templates that use them
are written by hand (assets/UI/UIPopupTask.json and the rest).
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))
sys.path.insert(2, os.path.join(os.path.dirname(HERE), "ui"))

import art  # noqa: E402
from common import output  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description="Writes the pictures of the task, decoration and rating screens.")
    output.add_arguments(ap)
    out = output.from_args(ap.parse_args())
    for name, svg in art.pictures().items():
        out.write("art/decorate/%s.svg" % name, svg)
    out.write("art/decorate/slices.json", json.dumps(art.slices(), indent=2, sort_keys=True) + "\n")
    out.prune("art/decorate", r".*\.(svg|json)")
    out.finish()
    return 0


if __name__ == "__main__":
    sys.exit(main())
