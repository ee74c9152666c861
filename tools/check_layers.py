#!/usr/bin/env python3
"""Checks that each folder of the grid sees only itself and the folders below it.

Each folder's library compiles against an include root of its own (cmake/TolvekLibrary.cmake),
so a source file that includes from a folder above stops the build. A header that only files
above include is not compiled with its own folder's flags, though: this check preprocesses
every header of each folder with the compile command the build uses for that folder, and
asks the same command for one header of each folder the folder may not see, which must fail
as a missing file. It reads the build folder's compile_commands.json.

    python3 tools/check_layers.py --build build --compiler /usr/bin/c++
"""

import argparse
import json
import os
import shlex
import subprocess
import sys
import tempfile

# The order of the grid's layers: each folder and the folders it may include from.
SEES = {
    "foundation": {"foundation"},
    "core": {"foundation", "core"},
    "data": {"foundation", "core", "data"},
    "dropdown": {"foundation", "core", "dropdown"},
    "editing": {"foundation", "core", "data", "dropdown", "editing"},
}


def folder_commands(build, root, compiler):
    """One compile command per grid folder, without its source, output and dependency file."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    commands = {}
    for entry in entries:
        rel = os.path.relpath(os.path.realpath(entry["file"]), root)
        parts = rel.split(os.sep)
        if len(parts) < 3 or parts[0] != "grid" or parts[1] not in SEES or parts[1] in commands:
            continue
        argv = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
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
        commands[parts[1]] = (entry["directory"], kept)
    return commands


def headers(root, folder):
    base = os.path.join(root, "grid", folder)
    found = []
    for dirpath, _, files in os.walk(base):
        for name in files:
            if name.endswith(".h"):
                found.append(os.path.relpath(os.path.join(dirpath, name), root))
    return sorted(found)


def preprocess(command, includes, scratch):
    directory, argv = command
    probe = os.path.join(scratch, "probe.cpp")
    with open(probe, "w", encoding="utf-8") as f:
        f.writelines('#include "%s"\n' % h for h in includes)
    run = subprocess.run(argv + ["-E", "-o", os.devnull, probe], cwd=directory,
                         capture_output=True, text=True)
    return run.returncode, run.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--compiler", required=True)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args()
    root = os.path.realpath(args.root)
    commands = folder_commands(args.build, root, args.compiler)
    missing = set(SEES) - set(commands)
    if missing:
        print("no compile command for grid/%s" % ", grid/".join(sorted(missing)))
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for folder in sorted(SEES):
            own = headers(root, folder)
            code, err = preprocess(commands[folder], own, scratch)
            if code != 0:
                failures.append("grid/%s: its headers do not preprocess with its own flags:\n%s" % (folder, err))
            for other in sorted(set(SEES) - SEES[folder]):
                probe = headers(root, other)[0]
                code, err = preprocess(commands[folder], [probe], scratch)
                if code == 0:
                    failures.append("grid/%s can include %s, from a folder above it" % (folder, probe))
                elif "%s: No such file or directory" % probe not in err and "'%s' file not found" % probe not in err:
                    failures.append("grid/%s including %s failed otherwise than as a missing file:\n%s"
                                    % (folder, probe, err))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
