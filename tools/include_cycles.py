#!/usr/bin/env python3
"""Lists the circles of includes between units of the given folders.

usage: include_cycles.py FOLDER...

A unit is a header and its source, named alike (text_grid.h and
text_grid.cpp). Unit A uses unit B when a file of A includes B's header.
Prints each group of units that use each other, directly or through
others, and exits with 1 when there is one.
"""

import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def uses(folders):
    graph = defaultdict(set)
    for folder in folders:
        for directory, _, files in os.walk(folder):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                with open(os.path.join(directory, name), encoding="utf-8") as source:
                    for included in INCLUDE.findall(source.read()):
                        if unit_of(included) != unit_of(name):
                            graph[unit_of(name)].add(unit_of(included))
    return graph


def circles(graph):
    """Tarjan's strongly connected components of more than one unit."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for used in graph.get(unit, ()):
            if used not in index:
                visit(used)
                low[unit] = min(low[unit], low[used])
            elif used in on_stack:
                low[unit] = min(low[unit], index[used])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for unit in list(graph):
        if unit not in index:
            visit(unit)
    return found


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = circles(uses(sys.argv[1:]))
    for group in found:
        print("units that include each other: " + " <-> ".join(group))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
