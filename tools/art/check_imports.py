#!/usr/bin/env python3
"""Fails when modules of the art generators import each other in a cycle.

    python3 tools/art/check_imports.py [FOLDER ...]    (default: tools/art)

A generator folder's modules import each other by plain name (the folder is on the import path)
and the shared foundation as `common.<module>`. Imports inside functions count too: a cycle put
off until run time is still a cycle. Imports by computed name (importlib) are not seen.
"""
import ast
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
COMMON = os.path.join(HERE, "common")


def modules_in(folder):
    return {f[:-3]: os.path.join(folder, f) for f in sorted(os.listdir(folder))
            if f.endswith(".py") and f != "__init__.py"}


def imported_names(path):
    """Dotted names a module imports (for `from a import b`: both a and a.b)."""
    with open(path, encoding="utf-8") as f:
        tree = ast.parse(f.read(), path)
    names = []
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            names += [a.name for a in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = node.module or ""
            if node.level and os.path.dirname(path) == COMMON:
                base = "common." + base if base else "common"
            names.append(base)
            names += [base + "." + a.name for a in node.names]
    return names


def graph(folders):
    """Module path -> set of module paths it imports, over the given folders and common/."""
    common = {"common." + k: v for k, v in modules_in(COMMON).items()}
    edges = {}
    for folder in list(folders) + [COMMON]:
        local = modules_in(folder)
        for name, path in local.items():
            deps = set()
            for imp in imported_names(path):
                target = common.get(imp) or (local.get(imp) if folder != COMMON else None)
                if target and target != path:
                    deps.add(target)
            edges[path] = deps
    return edges


def cycles(edges):
    """Strongly connected groups of more than one module (Tarjan), each as a list of paths."""
    index, low, stack, on_stack, out = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                out.append(sorted(group))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return out


def main(argv):
    roots = argv or [HERE]
    folders = []
    for root in roots:
        for d, subdirs, files in os.walk(root):
            subdirs[:] = sorted(s for s in subdirs if s != "__pycache__" and os.path.join(d, s) != COMMON)
            if os.path.abspath(d) != COMMON and any(f.endswith(".py") for f in files):
                folders.append(os.path.abspath(d))
    edges = graph(folders)
    found = cycles(edges)
    for group in found:
        print("import cycle: " + ", ".join(os.path.relpath(p, os.path.dirname(HERE)) for p in group), file=sys.stderr)
    if found:
        return 1
    print("art: no import cycles among %d modules in %d folders" % (len(edges), len(folders) + 1))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
