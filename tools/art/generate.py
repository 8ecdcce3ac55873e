#!/usr/bin/env python3
"""Runs every art generator (UI, rooms, doll, home screen, tutorial, decoration road, runway,
result screen, daily gifts), or checks that the committed art is what they make.

    python3 tools/art/generate.py                 rewrite the art under assets/
    python3 tools/art/generate.py --out DIR       write it into DIR instead (laid out like assets/)
    python3 tools/art/generate.py --check         regenerate into a temporary folder and compare
                                                  with assets/; exit 1 naming every file that differs
    python3 tools/art/generate.py --check --out DIR   the same, keeping what was made in DIR/<generator>

Each generator runs in its own process (their modules share names such as kit), all at once.
Besides files that differ, the check names committed files in a generator's own folders that it
no longer makes (the generator would delete them), and files that two generators both write.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from common.output import ASSETS, ROOT  # noqa: E402

GENERATORS = {"ui": "ui/build.py", "rooms": "rooms/gen.py", "doll": "doll/gen.py", "home": "home/build.py",
              "guide": "guide/build.py", "decorate": "decorate/build.py", "result": "result/build.py",
              "runway": "runway/build.py", "daily": "daily/build.py"}


def run_all(out_of, manifest_of=None):
    """Runs every generator at once; returns {name: (exit code, what it printed)}."""
    procs = {}
    for name, script in GENERATORS.items():
        cmd = [sys.executable, "-B", os.path.join(HERE, script), "--out", out_of(name)]
        if manifest_of:
            cmd += ["--manifest", manifest_of(name)]
        procs[name] = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    results = {}
    for name, p in procs.items():
        text = p.communicate()[0]
        results[name] = (p.returncode, text)
    return results


def first_difference(a, b):
    la, lb = a.split(b"\n"), b.split(b"\n")
    for i, (x, y) in enumerate(zip(la, lb)):
        if x != y:
            return i + 1
    return min(len(la), len(lb)) + 1


def compare(work):
    """Problems, one line each, between what the generators wrote under work/<name> and assets/;
    and how many files were compared."""
    problems, owner = [], {}
    compared = 0
    for name in GENERATORS:
        with open(os.path.join(work, name + ".json"), encoding="utf-8") as f:
            manifest = json.load(f)
        written = set(manifest["written"])
        for rel in sorted(written):
            if rel in owner:
                problems.append("assets/%s: written by both %s and %s" % (rel, owner[rel], name))
                continue
            owner[rel] = name
            compared += 1
            with open(os.path.join(work, name, rel), "rb") as f:
                made = f.read()
            try:
                with open(os.path.join(ASSETS, rel), "rb") as f:
                    committed = f.read()
            except FileNotFoundError:
                problems.append("assets/%s: made by %s but not in assets/" % (rel, name))
                continue
            if made != committed:
                problems.append("assets/%s: differs from what %s makes (from line %d)"
                                % (rel, name, first_difference(made, committed)))
        for folder, pattern in manifest["owned"]:
            d = os.path.join(ASSETS, folder)
            if not os.path.isdir(d):
                continue
            for fn in sorted(os.listdir(d)):
                rel = folder + "/" + fn
                if re.fullmatch(pattern, fn) and os.path.isfile(os.path.join(d, fn)) and rel not in written:
                    problems.append("assets/%s: in %s's folder %s, but %s no longer makes it" % (rel, name, folder, name))
    return problems, compared


def check(keep):
    with tempfile.TemporaryDirectory(prefix="art-check-") as tmp:
        work = os.path.abspath(keep) if keep else tmp
        results = run_all(lambda n: os.path.join(work, n), lambda n: os.path.join(work, n + ".json"))
        failed = [n for n, (rc, _) in results.items() if rc != 0]
        for n in failed:
            print("the %s generator (tools/art/%s) failed:\n%s" % (n, GENERATORS[n], results[n][1]), file=sys.stderr)
        if failed:
            return 1
        problems, compared = compare(work)
    if problems:
        print("assets/ is not what the art generators make (%d file%s):" % (len(problems), "" if len(problems) == 1 else "s"),
              file=sys.stderr)
        for p in problems:
            print("  " + p, file=sys.stderr)
        print("Regenerate with tools/generate-assets (or python3 tools/art/generate.py), look at the "
              "pictures and commit them.", file=sys.stderr)
        return 1
    print("art: all %d generated files match assets/" % compared)
    return 0


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", metavar="DIR", help="write into DIR instead of assets/")
    ap.add_argument("--check", action="store_true", help="compare what the generators make with assets/")
    args = ap.parse_args(argv)
    if args.check:
        return check(args.out)
    out = os.path.abspath(args.out or ASSETS)
    results = run_all(lambda n: out)
    for name, (rc, text) in results.items():
        print("%s (tools/art/%s)%s" % (name, GENERATORS[name], "" if rc == 0 else ": FAILED"))
        for line in text.splitlines():
            print("  " + line)
    if out.startswith(ROOT + os.sep):
        print("wrote into %s" % os.path.relpath(out, ROOT))
    return 1 if any(rc for rc, _ in results.values()) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
