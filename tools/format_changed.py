#!/usr/bin/env python3
"""Formats, or checks the format of, the C++ files changed since the tree took its style.

The style is the root's .clang-format. The tree took it in the commit that added that file;
the files changed since then (committed, staged, unstaged or new and not ignored) must be
clang-format clean, the rest of the tree is left as it is until someone formats it whole.

    python3 tools/format_changed.py            formats the changed files in place
    python3 tools/format_changed.py --check    lists the changed files that are not clean
                                               and fails; exits 77 (skipped) without git

Only .cpp and .h files under the source folders are considered.
"""

import argparse
import os
import re
import subprocess
import sys

SOURCE_FOLDERS = ("platform", "grid", "app", "tools", "tests", "bench", "fuzz")
EXTENSIONS = (".cpp", ".h")
STYLE_FILE = ".clang-format"
# The major version the style was measured and the tree formatted with: others lay out some
# constructs differently, so a check with them would fail on clean files.
CLANG_FORMAT_MAJOR = 14
SKIPPED = 77


class NoHistory(Exception):
    """The folder is not a git work tree (a source tarball), so nothing says what changed."""


def git(root, *args):
    try:
        done = subprocess.run(["git", "-C", root, *args], capture_output=True, text=True)
    except FileNotFoundError as e:
        raise NoHistory("git is not installed") from e
    if done.returncode != 0:
        raise NoHistory(done.stderr.strip() or f"git {' '.join(args)} failed")
    return done.stdout


def style_base(root):
    """The commit that added the style file, or None when no commit has it yet."""
    top = git(root, "rev-parse", "--show-toplevel").strip()
    if os.path.realpath(top) != os.path.realpath(root):
        raise NoHistory(f"{root} is not the top of a git work tree")
    added = git(root, "log", "--diff-filter=A", "--format=%H", "--", STYLE_FILE).split()
    if not added:
        return None
    # In a shallow clone the oldest commit present seems to add every file, the style file too.
    if added[-1] in shallow_boundary(root):
        raise NoHistory("a shallow clone: the commit that added the style may be older than the history "
                        "here; 'git fetch --unshallow' brings it")
    return added[-1]


def shallow_boundary(root):
    """The commits a shallow clone's history stops at (none in a full clone)."""
    path = git(root, "rev-parse", "--git-path", "shallow").strip()
    path = path if os.path.isabs(path) else os.path.join(root, path)
    if not os.path.isfile(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return set(f.read().split())


def is_source(path):
    return path.endswith(EXTENSIONS) and path.split("/", 1)[0] in SOURCE_FOLDERS


def changed_files(root, base):
    """Source files that differ from the base commit (HEAD when there is none), and new ones."""
    against = base or "HEAD"
    listed = git(root, "diff", "--name-only", "--no-renames", "--diff-filter=d", "-z", against, "--").split("\0")
    listed += git(root, "ls-files", "--others", "--exclude-standard", "-z").split("\0")
    return sorted({p for p in listed if p and is_source(p) and os.path.isfile(os.path.join(root, p))})


def clang_format_major(clang_format):
    try:
        done = subprocess.run([clang_format, "--version"], capture_output=True, text=True)
    except FileNotFoundError:
        return None
    found = re.search(r"version (\d+)\.", done.stdout)
    return int(found.group(1)) if found else None


def unclean_files(root, clang_format, files):
    """The files clang-format would change: one run over all of them, read from its errors."""
    if not files:
        return []
    done = subprocess.run([clang_format, "--dry-run", "--Werror", "--style=file", *files],
                          cwd=root, capture_output=True, text=True)
    named = {m.group(1) for m in re.finditer(r"^(.+?):\d+:\d+: error:", done.stderr, re.MULTILINE)}
    unclean = [p for p in files if p in named]
    if done.returncode != 0 and not unclean:
        raise RuntimeError(f"{clang_format} failed: {done.stderr.strip()}")
    return unclean


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--clang-format", default="clang-format")
    parser.add_argument("--check", action="store_true", help="list the files that are not clean and fail")
    args = parser.parse_args()
    root = os.path.abspath(args.root)

    if not os.path.isfile(os.path.join(root, STYLE_FILE)):
        print(f"format_changed: {os.path.join(root, STYLE_FILE)} is missing", file=sys.stderr)
        return 1
    major = clang_format_major(args.clang_format)
    if major != CLANG_FORMAT_MAJOR:
        found = f"{args.clang_format} is version {major}" if major else f"{args.clang_format} was not found"
        print(f"format_changed: {found}; the style is checked with clang-format {CLANG_FORMAT_MAJOR} "
              "(scripts/install-deps installs it)", file=sys.stderr)
        return 1
    try:
        base = style_base(root)
        files = changed_files(root, base)
    except NoHistory as e:
        print(f"format_changed: no git history in {root} ({e}), so the changed files are unknown: "
              "the format check is skipped", file=sys.stderr)
        return SKIPPED
    since = f"since {base[:12]}, the commit that added {STYLE_FILE}," if base else "since HEAD"

    if not args.check:
        if files:
            subprocess.run([args.clang_format, "-i", "--style=file", *files], cwd=root, check=True)
        print(f"format_changed: {len(files)} C++ file(s) changed {since} formatted")
        return 0

    unclean = unclean_files(root, args.clang_format, files)
    if not unclean:
        print(f"format_changed: the {len(files)} C++ file(s) changed {since} are clang-format clean")
        return 0
    print(f"format_changed: {len(unclean)} C++ file(s) changed {since} are not clang-format clean:", file=sys.stderr)
    for p in unclean:
        print(f"  {p}", file=sys.stderr)
    print("Format them with:  python3 tools/format_changed.py", file=sys.stderr)
    print(f"(or one by one:    {args.clang_format} -i FILE)", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
