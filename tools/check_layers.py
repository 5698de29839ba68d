#!/usr/bin/env python3
"""Checks the include graph of src/ against the libraries' layers.

    check_layers.py LAYERS_FILE SOURCE_DIR [--arrows]

LAYERS_FILE is written by CMake (build/layers.txt): one library a line, "name dirs visible
internals": dirs and visible comma-separated folders relative to the source tree, internals
the comma-separated names of headers in its first folder that are its own ("-" for none).
A file belongs to the library whose folder holds it; each of its includes must lie in a folder
that library may see (its own and those of the libraries it builds on), and must not be another
library's internal header. Files outside every library (the programs' main files) may include
anything. Also fails on a cycle between folders.
With --arrows, prints the folders' include arrows (with counts), highest layer first.
"""
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_layers(path):
    libraries = []
    for line in open(path, encoding="utf-8"):
        parts = line.split()
        if len(parts) != 4:
            continue
        name, dirs, visible, internals = parts
        dirs = dirs.split(",")
        private = set() if internals == "-" else {f"{dirs[0]}/{h}" for h in internals.split(",")}
        libraries.append((name, dirs, set(visible.split(",")), private))
    return libraries


def owner(folder, folders):
    """The deepest library folder that holds `folder` (e.g. src/bot/plan before src/bot)."""
    best = None
    for f in folders:
        if folder == f or folder.startswith(f + "/"):
            if best is None or len(f) > len(best):
                best = f
    return best


def include_graph(root, folders):
    """(from folder, to folder) -> [file:line] for every include between two library folders."""
    arrows = defaultdict(list)  # (from folder, to folder) -> [(site, included file)]
    for base, _, files in os.walk(os.path.join(root, "src")):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(base, name)
            rel = os.path.relpath(path, root)
            source = owner(os.path.dirname(rel), folders)
            if source is None:
                continue
            for number, line in enumerate(open(path, encoding="utf-8", errors="replace"), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target_file = os.path.join("src", m.group(1))
                if not os.path.exists(os.path.join(root, target_file)):
                    continue  # a system or generated header
                target = owner(os.path.dirname(target_file), folders)
                if target and target != source:
                    arrows[(source, target)].append((f"{rel}:{number}", target_file))
    return arrows


def cycles(arrows):
    graph = defaultdict(set)
    for a, b in arrows:
        graph[a].add(b)
    found, state = [], {}

    def visit(node, path):
        state[node] = "open"
        for nxt in sorted(graph[node]):
            if state.get(nxt) == "open":
                found.append(path[path.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt, path + [nxt])
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [node])
    return found


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    libraries = read_layers(argv[1])
    root = argv[2]
    if not libraries:
        print(f"{argv[1]}: no libraries listed", file=sys.stderr)
        return 2
    library_of = {d: (name, visible) for name, dirs, visible, _ in libraries for d in dirs}
    internal = set().union(*(private for *_, private in libraries))
    arrows = include_graph(root, list(library_of))
    wrong = []
    for (source, target), sites in sorted(arrows.items()):
        name, visible = library_of[source]
        for site, header in sites:
            if target not in visible:
                wrong.append(f"{site}: {source} ({name}) may not include from {target}")
            elif header in internal:
                wrong.append(f"{site}: {header} is internal to {target}")
    loops = cycles(arrows)
    for loop in loops:
        wrong.append("cycle: " + " -> ".join(loop))
    if "--arrows" in argv:
        order = {d: i for i, (_, dirs, *_) in enumerate(libraries) for d in dirs}
        for (a, b), sites in sorted(arrows.items(), key=lambda kv: (-order[kv[0][0]], order[kv[0][1]])):
            print(f"{a} -> {b}  ({len(sites)})")
    for w in wrong:
        print(w)
    if wrong:
        print(f"{len(wrong)} include(s) against the layers", file=sys.stderr)
        return 1
    print(f"{len(arrows)} arrows between {len(library_of)} folders, all downwards, no cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
