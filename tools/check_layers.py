#!/usr/bin/env python3
"""Checks that each layer's folder sees only itself and the folders below it.

Each folder of platform/, grid/ and app/ compiles against an include root of its own
(cmake/TolvekLibrary.cmake), so a source file that includes from a folder above stops the
build. A header that only files above include is not compiled with its own folder's flags,
though: this check preprocesses every header of each folder with the compile command the build
uses for that folder, and asks the same command whether it finds one header of each folder:
those of the folders it sees must be found, those of the others must not. So it also catches
an include root that lets a folder see more, or less, than the order below allows. It reads the build folder's compile_commands.json.

    python3 tools/check_layers.py --build build --compiler /usr/bin/c++
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile


def _order():
    """Each layer's folder and the folders it may include from (itself among them)."""
    sees = {
        "platform/rtl": {"platform/rtl"},
        "platform/gfx": {"platform/rtl", "platform/gfx"},
        "platform/ui": {"platform/rtl", "platform/gfx", "platform/ui"},
        "platform/print": {"platform/rtl", "platform/gfx", "platform/print"},
        "platform/backend": {"platform/rtl", "platform/gfx", "platform/ui", "platform/backend"},
        "platform/office": {"platform/rtl", "platform/office"},
    }
    # The grid stands on the platform but its window backends.
    below_grid = set(sees) - {"platform/backend"}
    sees["grid/foundation"] = below_grid | {"grid/foundation"}
    sees["grid/core"] = sees["grid/foundation"] | {"grid/core"}
    sees["grid/data"] = sees["grid/core"] | {"grid/data"}
    sees["grid/dropdown"] = sees["grid/core"] | {"grid/dropdown"}
    sees["grid/editing"] = sees["grid/data"] | sees["grid/dropdown"] | {"grid/editing"}
    # The workbench stands on the whole platform and the whole grid.
    below_app = set(sees)
    sees["app/shared"] = below_app | {"app/shared"}
    sees["app/writers"] = sees["app/shared"] | {"app/writers"}
    sees["app/tools"] = sees["app/writers"] | {"app/tools"}
    sees["app/storyline"] = sees["app/writers"] | {"app/storyline"}
    sees["app/shell"] = sees["app/tools"] | sees["app/storyline"] | {"app/shell"}
    return sees


SEES = _order()


def folder_of(path, root):
    """The layer folder ("grid/core") a source file lies in, or None."""
    parts = os.path.relpath(os.path.realpath(path), root).split(os.sep)
    folder = "/".join(parts[:2])
    return folder if len(parts) >= 3 and folder in SEES else None


def layer_command(entry, compiler):
    """The compile command of a layer's file without its source, output and dependency file, or
    None when the file is not compiled as part of a layer (a program's main, for one): a layer's
    files compile against an include root of the build folder's layers/."""
    argv = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    if not any(a.startswith("-I") and "/layers/" in a for a in argv):
        return None
    # A compiler launcher may stand in front of the compiler.
    compiler_name = os.path.basename(compiler)
    start = next(i for i, a in enumerate(argv) if os.path.basename(a) == compiler_name)
    kept = [argv[start]]
    skip = False
    for arg in argv[start + 1:]:
        if skip:
            skip = False
        elif arg in ("-o", "-MT", "-MF", "-MQ"):
            skip = True
        elif arg in ("-c", "-MD", "-MMD") or arg == entry["file"]:
            continue
        else:
            kept.append(arg)
    return entry["directory"], kept


def folder_commands(build, root, compiler):
    """One compile command per layer folder."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    commands = {}
    for entry in entries:
        folder = folder_of(entry["file"], root)
        if folder is None or folder in commands:
            continue
        command = layer_command(entry, compiler)
        if command is not None:
            commands[folder] = command
    return commands


def headers(root, folder):
    base = os.path.join(root, folder)
    found = []
    for dirpath, _, files in os.walk(base):
        for name in files:
            if name.endswith(".h"):
                found.append(os.path.relpath(os.path.join(dirpath, name), root))
    return sorted(found)


def preprocess(command, lines, scratch, name):
    """Preprocesses a source of the given lines with one folder's command."""
    directory, argv = command
    probe = os.path.join(scratch, name + ".cpp")
    with open(probe, "w", encoding="utf-8") as f:
        f.writelines(line + "\n" for line in lines)
    run = subprocess.run(argv + ["-E", "-o", os.devnull, probe], cwd=directory,
                         capture_output=True, text=True)
    return run.returncode, run.stderr


def check_folder(folder, command, root, scratch):
    """What is wrong with one folder's view: its own headers must preprocess, each folder it
    sees must be found and one header of each folder it may not see must be missing to it. The
    second question is one preprocessing run of __has_include tests, which search the include
    path as #include does."""
    failures = []
    name = folder.replace("/", "_")
    code, err = preprocess(command, ['#include "%s"' % h for h in headers(root, folder)],
                           scratch, name + "_own")
    if code != 0:
        failures.append("%s: its headers do not preprocess with its own flags:\n%s" % (folder, err))
    lines = []
    for other in sorted(SEES):
        theirs = headers(root, other)
        if not theirs:
            continue
        seen = other in SEES[folder]
        lines += ['#if %s__has_include("%s")' % ("!" if seen else "", theirs[0]),
                  '#warning "%s %s"' % ("MISSING" if seen else "VISIBLE", theirs[0]),
                  "#endif"]
    code, err = preprocess(command, lines, scratch, name + "_views")
    if code != 0:
        failures.append("%s: the include probes do not preprocess:\n%s" % (folder, err))
    # GCC says `warning: #warning "VISIBLE h"`, clang `warning: "VISIBLE h"`.
    for kind, header in re.findall(r'warning: (?:#warning )?"(VISIBLE|MISSING) ([^"]+)"', err):
        if kind == "VISIBLE":
            failures.append("%s can include %s, from a folder it may not see" % (folder, header))
        else:
            failures.append("%s cannot include %s, from a folder it sees" % (folder, header))
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--compiler", required=True)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args()
    root = os.path.realpath(args.root)
    commands = folder_commands(args.build, root, args.compiler)
    missing = sorted(set(SEES) - set(commands))
    if missing:
        print("no compile command with an include root of its own for %s" % ", ".join(missing))
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        # Three compilers at a time: the check runs beside the other tests.
        with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
            found = pool.map(lambda folder: check_folder(folder, commands[folder], root, scratch),
                             sorted(SEES))
            for folder_failures in found:
                failures += folder_failures
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
