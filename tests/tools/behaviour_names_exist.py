"""Checks that every test docs/behaviour.md names as holding a promise exists: each CTest name
(a * or a {a,b} in it stands for several), each test function of a Qt Test program, and each
file of the source tree it names.
    behaviour_names_exist.py SOURCE_DIR BUILD_DIR"""

import fnmatch
import json
import os
import re
import subprocess
import sys


def held_by_names(text):
    """The names in backticks after each "Held by:", up to the end of its paragraph or list item;
    what stands in parentheses describes and is passed over. "::f" is function f of the program
    named last before it."""
    names = []
    for found in re.finditer(r"Held by:(.*?)(?=\n\s*\n|\n- |\n\||\Z)", text, re.S):
        words = re.sub(r"\([^)]*\)", "", found.group(1))
        program = None
        for name in re.findall(r"`([^`]+)`", words):
            if name.startswith("::"):
                names.append((program, name[2:]))
            else:
                program, _, function = name.partition("::")
                names.append((program, function or None))
    return names


def expanded(pattern):
    braces = re.search(r"\{([^}]*)\}", pattern)
    if not braces:
        return [pattern]
    return [pattern[:braces.start()] + choice + pattern[braces.end():]
            for choice in braces.group(1).split(",")]


def test_program(command, build_dir):
    """The program of the build that a CTest command runs, past its wrappers."""
    return next((part for part in command if part.startswith(build_dir + os.sep)
                 and os.access(part, os.X_OK) and os.path.isfile(part)), None)


def functions_of(program):
    listed = subprocess.run([program, "-functions"], capture_output=True, text=True,
                            env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}, timeout=60)
    return {line[:-2] for line in listed.stdout.split() if line.endswith("()")}


def main():
    source_dir, build_dir = (os.path.abspath(folder) for folder in sys.argv[1:3])
    with open(os.path.join(source_dir, "docs", "behaviour.md")) as behaviour:
        names = held_by_names(behaviour.read())
    if not names:
        print("FAIL: no test named after a \"Held by:\" in docs/behaviour.md")
        sys.exit(1)
    listing = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build_dir,
                             capture_output=True, text=True, check=True)
    commands = {test["name"]: test.get("command", []) for test in json.loads(listing.stdout)["tests"]}
    known_functions = {}
    missing = []
    for program, function in names:
        if program is None:
            missing.append(f"::{function} (no program named before it)")
            continue
        if "/" in program:
            if not os.path.exists(os.path.join(source_dir, program)):
                missing.append(program)
            continue
        matched = [[test for test in commands if fnmatch.fnmatchcase(test, pattern)]
                   for pattern in expanded(program)]
        if not all(matched):
            missing.append(program)
            continue
        tests = matched[0]
        if function is None:
            continue
        binary = test_program(commands[tests[0]], build_dir)
        if binary not in known_functions:
            known_functions[binary] = functions_of(binary) if binary else set()
        if function not in known_functions[binary]:
            missing.append(f"{program}::{function}")
    if missing:
        print("FAIL: docs/behaviour.md names tests that do not exist:", ", ".join(missing))
        sys.exit(1)
    print(f"ok: all {len(names)} names in docs/behaviour.md exist")


main()
