#!/usr/bin/env python3
"""The floors of the code, checked on every test run.

check_floors.py SOURCE_DIR [--plant FILE:HEADER]

Each folder may include only the folders its row names (FLOORS, below); no unit (X.cpp or X.c with X.h)
includes another that includes it back, the page model's own node classes aside; page/ includes no Qt.
--plant adds an include to FILE for this run only, to show that the check catches it. Prints what breaks
a floor and exits 1, or says that the floors hold.
"""
import os
import re
import sys

# folder: the folders its files may include, ground floor first. A folder's own subfolders are rows of
# their own.
FLOORS = {
    "resources": [],
    "core": ["resources"],
    "page": [],
    "output": ["core", "page", "resources"],
    "spelling": ["core", "page", "resources"],
    "picture": ["core", "resources"],
    "icon": ["core", "resources"],
    "editor/view": ["output", "core", "page"],
    "editor": ["editor/view", "output", "spelling", "picture", "core", "page", "resources"],
    "editor/toolwindow": ["editor", "editor/view", "output", "spelling", "picture", "core", "page", "resources"],
    "giftlet": ["output", "core", "page", "resources"],
    "mail": ["output", "core", "page", "resources"],
    "print": ["output", "core", "page", "resources"],
    "shell": ["editor", "editor/toolwindow", "editor/view", "giftlet", "mail", "print", "icon", "picture",
              "spelling", "output", "core", "page", "resources"],
    "stub": [],
}
NO_QT = ["page"]
# The page model's node classes know each other by design: a node's document, a document's nodes.
NODE_CLASSES = {"Node", "CharacterData", "Element", "Document", "ElementRef", "EditHistory", "PrimitiveChange",
                "NodePath", "EditMarks", "TextRange", "RangeContent", "TreeEditing", "HtmlParser",
                "HtmlSerializer", "CharacterWalk"}
SOURCE = (".h", ".cpp", ".c")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)


def files_of(root, folder):
    path = os.path.join(root, folder)
    return sorted(os.path.join(folder, name) for name in os.listdir(path) if name.endswith(SOURCE))


def includes_of(root, file, planted):
    with open(os.path.join(root, file), encoding="utf-8", errors="replace") as text:
        found = INCLUDE.findall(text.read())
    return found + [header for target, header in planted if target == file]


def floor_breaks(root, planted):
    breaks = []
    for folder, allowed in FLOORS.items():
        for file in files_of(root, folder):
            for header in includes_of(root, file, planted):
                if not any(os.path.exists(os.path.join(root, floor, header)) for floor in [folder] + allowed):
                    breaks.append(f"{file}: includes \"{header}\", which is not in {folder}/ or the floors below it")
            if folder in NO_QT:
                with open(os.path.join(root, file), encoding="utf-8", errors="replace") as text:
                    breaks += [f"{file}: includes Qt ({line.strip()})" for line in text if re.match(r"\s*#\s*include\s*<Q", line)]
    return breaks


def unit_circles(root, planted):
    edges = {}
    for folder in FLOORS:
        for file in files_of(root, folder):
            unit = os.path.splitext(os.path.basename(file))[0]
            targets = {os.path.splitext(os.path.basename(h))[0] for h in includes_of(root, file, planted)}
            edges.setdefault(unit, set()).update(targets - {unit})
    circles, state, path = [], {}, []

    def visit(unit):
        state[unit] = "open"
        path.append(unit)
        for target in sorted(edges.get(unit, ())):
            if target not in edges or {unit, target} <= NODE_CLASSES:
                continue
            if state.get(target) == "open":
                circle = path[path.index(target):] + [target]
                if not set(circle) <= NODE_CLASSES:
                    circles.append(" -> ".join(circle))
            elif target not in state:
                visit(target)
        path.pop()
        state[unit] = "done"

    for unit in sorted(edges):
        if unit not in state:
            visit(unit)
    shown = [f"units include each other: {circle}" for circle in circles[:10]]
    return shown + ([f"... and {len(circles) - 10} more circles"] if len(circles) > 10 else [])


def main():
    root = sys.argv[1]
    planted = [tuple(arg.split(":", 1)) for i, arg in enumerate(sys.argv) if i > 1 and sys.argv[i - 1] == "--plant"]
    problems = floor_breaks(root, planted) + unit_circles(root, planted)
    if problems:
        print("A floor is broken:\n" + "\n".join(problems))
        return 1
    print("The floors hold: every folder includes only the floors its row names, and no units include each other.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
