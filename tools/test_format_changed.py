#!/usr/bin/env python3
"""Tests of the changed-files format check on small git repositories made in a temporary
folder with the tree's own .clang-format: what counts as changed, the failure message, the
formatting run, and the skip without git history."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(TOOLS, "format_changed.py")
STYLE = os.path.join(os.path.dirname(TOOLS), ".clang-format")
CLANG_FORMAT = os.environ.get("CLANG_FORMAT", "clang-format")

CLEAN = "int Twice(int x)\n{\n    const int y = 2 * x;\n    return y;\n}\n"
UNCLEAN = "int Twice( int x ) {\n  const int y = 2*x;\n  return y;\n}\n"


class FormatChangedTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="format-changed-")
        self.addCleanup(shutil.rmtree, self.root)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def read(self, path):
        with open(os.path.join(self.root, path), encoding="utf-8") as f:
            return f.read()

    def git(self, *args):
        subprocess.run(["git", "-c", "user.name=t", "-c", "user.email=t@t", "-C", self.root, *args],
                       check=True, capture_output=True)

    def commit_all(self, message):
        self.git("add", "-A")
        self.git("commit", "-q", "-m", message)

    def run_tool(self, *args):
        return subprocess.run([sys.executable, SCRIPT, "--root", self.root, "--clang-format", CLANG_FORMAT, *args],
                              capture_output=True, text=True)

    def repository_with_style(self):
        """A repository whose history has an unformatted file from before the style commit."""
        self.git("init", "-q")
        self.write("grid/Old.cpp", UNCLEAN)
        self.commit_all("before the style")
        shutil.copy(STYLE, os.path.join(self.root, ".clang-format"))
        self.commit_all("the style")

    def test_only_files_changed_since_the_style_commit_are_checked(self):
        self.repository_with_style()
        self.write("grid/Clean.cpp", CLEAN)
        self.write("docs/Example.cpp", UNCLEAN)  # not a source folder
        self.write("grid/notes.txt", UNCLEAN)  # not C++
        self.commit_all("after the style")
        done = self.run_tool("--check")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("1 C++ file(s) changed", done.stdout)

    def test_committed_staged_unstaged_and_new_unclean_files_fail_by_name_with_the_fix(self):
        self.repository_with_style()
        self.write("grid/Committed.cpp", UNCLEAN)
        self.write("grid/Unstaged.h", CLEAN)
        self.commit_all("after the style")
        self.write("grid/Unstaged.h", UNCLEAN)
        self.write("app/Staged.cpp", UNCLEAN)
        self.git("add", "app/Staged.cpp")
        self.write("tests/New.cpp", UNCLEAN)
        done = self.run_tool("--check")
        self.assertEqual(done.returncode, 1)
        listed = [line.strip() for line in done.stderr.splitlines() if line.startswith("  ")]
        self.assertEqual(listed, ["app/Staged.cpp", "grid/Committed.cpp", "grid/Unstaged.h", "tests/New.cpp"])
        self.assertIn("python3 tools/format_changed.py", done.stderr)

    def test_formatting_run_cleans_the_changed_files_and_leaves_the_others(self):
        self.repository_with_style()
        self.write("grid/New.cpp", UNCLEAN)
        self.git("mv", "grid/Old.cpp", "grid/Renamed.cpp")
        self.assertEqual(self.run_tool().returncode, 0)
        self.assertEqual(self.read("grid/New.cpp"), CLEAN)
        self.assertEqual(self.read("grid/Renamed.cpp"), CLEAN)  # a renamed file counts as changed
        self.assertEqual(self.run_tool("--check").returncode, 0)

    def test_unchanged_unclean_file_from_before_the_style_passes(self):
        self.repository_with_style()
        done = self.run_tool("--check")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(self.read("grid/Old.cpp"), UNCLEAN)

    def test_shallow_clone_without_the_style_commit_is_skipped(self):
        self.repository_with_style()
        self.write("grid/Later.cpp", CLEAN)
        self.commit_all("after the style")
        clone = os.path.join(self.root, "clone")
        subprocess.run(["git", "clone", "-q", "--depth", "1", "file://" + self.root, clone],
                       check=True, capture_output=True)
        done = subprocess.run([sys.executable, SCRIPT, "--root", clone, "--clang-format", CLANG_FORMAT, "--check"],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 77, done.stderr)
        self.assertIn("shallow", done.stderr)

    def test_without_git_history_the_check_says_so_and_is_skipped(self):
        shutil.copy(STYLE, os.path.join(self.root, ".clang-format"))
        self.write("grid/New.cpp", UNCLEAN)
        done = self.run_tool("--check")
        self.assertEqual(done.returncode, 77)
        self.assertIn("no git history", done.stderr)
        self.assertIn("skipped", done.stderr)


if __name__ == "__main__":
    unittest.main()
