#!/usr/bin/env python3
"""Puts the output of the balance command into docs/economy.md, between its markers.

    tools/content/balance_doc.py PINNET           run PINNET with the arguments the marker names, write
    tools/content/balance_doc.py --check PINNET   exit 1 if the section differs from what the run prints

The start marker names the command line, so a changed battle count or seed is changed there:
    <!-- balance report: pinnet --balance 10000 --seed 1 -->
    ...
    <!-- end of balance report -->
"""
import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DOC = os.path.join(ROOT, "docs", "economy.md")
START = re.compile(r"^<!-- balance report: pinnet (?P<args>[^>]*?) -->\n", re.M)
END = "<!-- end of balance report -->\n"


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    if len(rest) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    binary = rest[0]
    with open(DOC, encoding="utf-8", newline="") as f:
        text = f.read()
    start = START.search(text)
    end = text.find(END, start.end()) if start else -1
    if not start or end < 0:
        print(f"{DOC}: no balance report markers ('<!-- balance report: pinnet ... -->' ... '{END.strip()}')",
              file=sys.stderr)
        return 1
    args = start.group("args").split()
    run = subprocess.run([binary] + args, capture_output=True, text=True,
                         env=dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy"))
    if run.returncode != 0:
        print(f"{binary} {' '.join(args)} failed ({run.returncode}):\n{run.stderr}", file=sys.stderr)
        return 1
    updated = text[:start.end()] + run.stdout + text[end:]
    if check:
        if updated != text:
            print(f"docs/economy.md: the balance report is out of date (run tools/content/balance_doc.py {binary})",
                  file=sys.stderr)
            return 1
        return 0
    with open(DOC, "w", encoding="utf-8", newline="") as f:
        f.write(updated)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
