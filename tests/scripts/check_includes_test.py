#!/usr/bin/env python3
"""scripts/check-includes on small trees: each forbidden kind of include, and
each way the folder table itself can be wrong, fails; the repository passes."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(REPO, "scripts", "check-includes")

TABLE = """\
| folder | holds | may include |
|---|---|---|
| `src/core` | the floor | — |
| `src/data` | tables | `core` |
| `src/play` | a screen | `core` `data` |
"""


def run(root):
    result = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
    return result.returncode, result.stdout


class Tree:
    """A repository of a few files: src/<folder>/<file> -> its includes."""

    def __init__(self, table=TABLE, files=None):
        self.dir = tempfile.TemporaryDirectory()
        root = self.dir.name
        os.makedirs(os.path.join(root, "docs"))
        with open(os.path.join(root, "docs", "architecture.md"), "w") as doc:
            doc.write("# Map\n\n## The game\nThe folders:\n\n" + table + "\nMore text.\n\n## Next\n")
        default = {
            "engine/node.hpp": [],
            "platform/ads.hpp": ["engine/node.hpp"],
            "core/names.hpp": ["engine/node.hpp", "platform/ads.hpp"],
            "data/tables.hpp": ["core/names.hpp"],
            "play/scene.cpp": ["core/names.hpp", "data/tables.hpp", "play/scene.hpp"],
            "play/scene.hpp": [],
            "app/main.cpp": ["play/scene.hpp", "engine/node.hpp"],
        }
        default.update(files or {})
        for path, includes in default.items():
            if includes is None:
                continue
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as source:
                source.write("#pragma once\n" + "".join(f'#include "{name}"\n' for name in includes))

    def check(self):
        return run(self.dir.name)

    def close(self):
        self.dir.cleanup()


class CheckIncludesTest(unittest.TestCase):
    def check(self, **tree):
        made = Tree(**tree)
        self.addCleanup(made.close)
        return made.check()

    def test_a_tree_that_keeps_its_table_passes(self):
        code, out = self.check()
        self.assertEqual(code, 0, out)
        self.assertIn("every one allowed", out)

    def test_each_forbidden_include_fails_and_names_its_line(self):
        cases = [
            ("upward in the game", {"core/names.hpp": ["engine/node.hpp", "data/tables.hpp"]},
             "src/core/names.hpp:3: includes data/tables.hpp"),
            ("the engine into the game", {"engine/node.hpp": ["core/names.hpp"]},
             "src/engine/node.hpp:2: includes core/names.hpp"),
            ("the platform into the game", {"platform/ads.hpp": ["engine/node.hpp", "play/scene.hpp"]},
             "src/platform/ads.hpp:3: includes play/scene.hpp"),
            ("the game into the app", {"play/extra.cpp": ["app/main.cpp"]},
             "src/play/extra.cpp:2: includes app/main.cpp"),
            ("a relative path", {"data/more.cpp": ["../play/scene.hpp"]},
             "src/data/more.cpp:2: includes play/scene.hpp"),
        ]
        for name, files, line in cases:
            with self.subTest(name):
                code, out = self.check(files=files)
                self.assertEqual(code, 1, out)
                self.assertIn(line, out)

    def test_a_table_that_is_wrong_fails(self):
        cycle = TABLE.replace("| `src/core` | the floor | — |", "| `src/core` | the floor | `play` |")
        unknown = TABLE.replace("| `core` `data` |", "| `core` `sound` |")
        cases = [
            ("a cycle", {"table": cycle}, "closes a cycle: core -> play -> core"),
            ("a folder without a row", {"files": {"sound/mixer.hpp": []}}, "src/sound has no row"),
            ("a row without a folder", {"files": {"data/tables.hpp": None}},
             "a row for src/data, which does not exist"),
            ("an edge to a folder without a row", {"table": unknown}, "may include 'sound', which has no row"),
            ("no table", {"table": "No table here.\n"}, "no folder table"),
        ]
        for name, tree, message in cases:
            with self.subTest(name):
                code, out = self.check(**tree)
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)

    def test_the_repository_keeps_its_floor_plan(self):
        code, out = run(REPO)
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
