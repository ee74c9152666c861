#!/usr/bin/env python3
"""Checks that a program does not load at its start the libraries it opens only when needed.

The office layer opens libzip, libxml2 and libgsf when a document is first read or written
(platform/office/DocumentLibraries.cpp): loading them and what they load costs a start of the
headless driver more than a batch of small files takes. A direct call into one of them from
anywhere in the program makes the linker name the library as needed again, and the start pays
for it on every run; this check reads the program's needed libraries and fails on any of them.

    python3 tools/check_startup_libraries.py --objdump objdump --program build/tolvek-drive \\
        --not-at-start libxml2.so.2 libzip.so.4 libgsf-1.so.114
"""

import argparse
import re
import subprocess
import sys


def needed_libraries(objdump, program):
    dump = subprocess.run([objdump, "-p", program], check=True, capture_output=True, text=True).stdout
    return set(re.findall(r"^\s*NEEDED\s+(\S+)", dump, re.MULTILINE))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--objdump", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--not-at-start", nargs="+", required=True, metavar="SONAME")
    args = parser.parse_args()
    needed = needed_libraries(args.objdump, args.program)
    if not needed:
        print(f"{args.program}: no needed libraries read; is it a dynamically linked program?")
        return 1
    loaded = sorted(needed & set(args.not_at_start))
    if loaded:
        print(f"{args.program} loads at its start {', '.join(loaded)}, which the program opens only when needed;")
        print("call them through DOCUMENT_LIBRARY (platform/office/DocumentLibraries.h)")
        return 1
    print(f"{args.program} starts without {', '.join(sorted(args.not_at_start))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
