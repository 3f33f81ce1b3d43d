"""Writes the linker script that keeps together the functions that a play calls.

played-code.py CALLS-FOLDER PROFILED-PROGRAM PROGRAM SCRIPT: the folder holds what first-calls.cpp wrote for each run of
PROFILED-PROGRAM, which was built with -finstrument-functions; PROGRAM is the same code built as it ships, whose names
may differ, as the compiler clones and splits functions there that it keeps whole in the other.
"""

import re
import subprocess
import sys
from pathlib import Path


def functions(program):
    """Address and name of each function that the program defines."""
    listing = subprocess.run(["nm", "--defined-only", program], check=True, capture_output=True, text=True).stdout
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) == 3 and fields[1] in "tTwW":
            yield int(fields[0], 16), fields[2]


def called_in_order(folder, profiled):
    """The names of the profiled functions in the order of their first calls, run after run."""
    names = dict(functions(profiled))
    seen = set()
    for run in sorted(Path(folder).iterdir(), key=lambda path: path.stat().st_mtime):
        words = run.read_bytes()
        addresses = [int.from_bytes(words[i : i + 8], "little") for i in range(0, len(words) - 7, 8)]
        for address in addresses[1:]:
            name = names.get(address - addresses[0])
            if name and name not in seen:
                seen.add(name)
                yield name


def original(name):
    """The function that a shipped name comes from: a clone, a coroutine's body or a thunk are laid out with it."""
    body = re.search(r"\d+(_Z\w+)\.Frame\.(?:actor|destroy)$", name)
    if body:
        return body.group(1)
    thunk = re.match(r"_ZT(?:h|v)n?\d+_(?:n\d+_)?(.*)", name)
    if thunk:
        return "_Z" + thunk.group(1)
    return name.split(".")[0]


def main(folder, profiled, program, script):
    shipped = {}
    for _, name in functions(program):
        if ".cold" not in name:
            shipped.setdefault(original(name), []).append(name)
    lines = []
    for name in called_in_order(folder, profiled):
        lines += [f"    *(.text.{shipped_name})" for shipped_name in sorted(shipped.pop(name, []), key=len)]
    Path(script).write_text(
        "/* The functions that the title and a fight call, in the order of their first calls, written by\n"
        "   tools/order-code.sh. Kept together, they fill fewer of the pages that the system maps in. */\n"
        "SECTIONS\n{\n  .text.played : {\n" + "\n".join(lines) + "\n    *(.text.startup .text.startup.*)\n  }\n}\n"
        "INSERT BEFORE .text;\n"
    )
    print(f"{len(lines)} functions in {script}")


if __name__ == "__main__":
    main(*sys.argv[1:])
