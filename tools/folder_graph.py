#!/usr/bin/env python3
"""Prints the include arrows between the folders of a source tree as a Mermaid flowchart.

    folder_graph.py SOURCE_DIR [--platform-as-one] [--reduce]

A folder is a folder of src/ holding sources (platform/render, bot/plan, ...). An arrow A --> B
means a file of A includes a header of B; its label counts the includes. Arrows that belong to
a cycle are drawn dotted. --platform-as-one draws the engine's platform folders as one box;
--reduce leaves out an arrow A --> C when a longer path leads from A to C (the layers' shape).
docs/architecture.md shows its output.
"""
import os
import re
import sys
from collections import Counter, defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def arrows(root, platform_as_one):
    counts = Counter()
    src = os.path.join(root, "src")
    for base, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            here = fold(os.path.relpath(base, src), platform_as_one)
            for line in open(os.path.join(base, name), encoding="utf-8", errors="replace"):
                m = INCLUDE.match(line)
                if m and os.path.exists(os.path.join(src, m.group(1))):
                    there = fold(os.path.dirname(m.group(1)), platform_as_one)
                    if there != here:
                        counts[(here, there)] += 1
    return counts


def fold(folder, platform_as_one):
    return "platform" if platform_as_one and folder.startswith("platform/") else folder


def graph_of(counts):
    graph = defaultdict(set)
    for a, b in counts:
        graph[a].add(b)
    return graph


def reaches(graph, starts, goal):
    seen, todo = set(), list(starts)
    while todo:
        n = todo.pop()
        if n == goal:
            return True
        if n not in seen:
            seen.add(n)
            todo.extend(graph[n])
    return False


def reduced(counts):
    """Leaves out A --> C when a longer path leads from A to C."""
    graph = graph_of(counts)
    return {(a, c): n for (a, c), n in counts.items() if not reaches(graph, graph[a] - {c}, c)}


def in_cycle(counts):
    graph = graph_of(counts)
    return {(a, b) for a, b in counts if reaches(graph, [b], a)}


def main(argv):
    paths = [a for a in argv[1:] if not a.startswith("--")]
    if len(paths) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    counts = arrows(paths[0], "--platform-as-one" in argv)
    looped = in_cycle(counts)
    total = len(counts)
    if "--reduce" in argv:
        counts = reduced(counts)
    ids = {}

    def node(folder):
        if folder not in ids:
            ids[folder] = "n%d" % len(ids)
        return ids[folder]

    lines = ["flowchart TD"]
    for (a, b), n in sorted(counts.items()):
        link = "-.->" if (a, b) in looped else "-->"
        lines.append(f"  {node(a)}[{a}] {link}|{n}| {node(b)}[{b}]")
    print("\n".join(lines))
    print(f"%% {total} arrows, {len(looped)} of them in cycles; {len(counts)} drawn", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
