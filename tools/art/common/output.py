"""Where a generator writes: the assets folder, or another folder laid out like it.

Every generator takes `--out DIR` (default: the repository's assets/) and `--manifest FILE`, so
the check can regenerate everything into a temporary folder and compare it with what is
committed, without touching the source tree.
"""
import json
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


class Output:
    """A folder laid out like assets/. Paths given to it are relative, with forward slashes."""

    def __init__(self, root=ASSETS, manifest=None):
        self.root = os.path.abspath(root)
        self.manifest = manifest
        self.written = set()
        self.owned = []  # (folder, name pattern): every such file is this generator's

    def path(self, rel):
        return os.path.join(self.root, *rel.split("/"))

    def read(self, rel):
        with open(self.path(rel), encoding="utf-8") as f:
            return f.read()

    def exists(self, rel):
        return os.path.exists(self.path(rel))

    def write(self, rel, text):
        """Writes text unless the file already holds exactly that (so timestamps stay put)."""
        path = self.path(rel)
        self.written.add(rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        try:
            with open(path, encoding="utf-8", newline="") as f:
                old = f.read()
        except FileNotFoundError:
            old = None
        if old != text:
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(text)
        return rel

    def prune(self, folder, pattern):
        """Claims every file in folder whose name matches pattern and removes those this run
        did not write, so pictures of things no longer drawn do not linger."""
        self.owned.append((folder, pattern))
        removed = []
        d = self.path(folder)
        if not os.path.isdir(d):
            return removed
        for name in sorted(os.listdir(d)):
            rel = folder + "/" + name
            if re.fullmatch(pattern, name) and rel not in self.written and os.path.isfile(self.path(rel)):
                os.remove(self.path(rel))
                removed.append(rel)
                print("removed", self.shown(rel))
        return removed

    def shown(self, rel):
        """The path as a person reads it: relative to the repository when it lies inside."""
        path = self.path(rel)
        return os.path.relpath(path, ROOT) if path.startswith(ROOT + os.sep) else path

    def finish(self):
        """Writes the manifest (what was written, which folders are claimed), when asked for."""
        if self.manifest:
            with open(self.manifest, "w", encoding="utf-8") as f:
                json.dump({"written": sorted(self.written), "owned": self.owned}, f, indent=1)
                f.write("\n")


def add_arguments(parser):
    parser.add_argument("--out", default=ASSETS, metavar="DIR",
                        help="write into DIR instead of assets/ (laid out the same way)")
    parser.add_argument("--manifest", metavar="FILE", help="list what was written and claimed in FILE (JSON)")


def from_args(args):
    return Output(args.out, args.manifest)


def entry_list(entries):
    """An asset list with one entry a line (assets/ASSET/<Name>.json)."""
    return '{ "entries": [\n' + ",\n".join("  " + json.dumps(e, ensure_ascii=False) for e in entries) + "\n] }\n"
