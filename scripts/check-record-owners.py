#!/usr/bin/env python3
"""Fails when code outside a record's folder writes the record.

The listing names each record with the folder that owns it ("//   record FOLDER NAME ...") and,
where another folder still writes it, that folder ("//   writer FOLDER NAME ..."). Every source
file of another folder that names a record, itself or in a header of the tree that it includes,
is compiled, syntax only, with the record's declaration made const: the compiler then refuses
exactly the writes (an assignment to the record or a member, an increment, a call of a non-const
member function, a non-const reference or pointer bound to it) and lets every read pass, a const
reference too.

  check-record-owners.py LISTING SOURCE_DIR [COMPILE_COMMANDS]

Without COMPILE_COMMANDS (compile_commands.json of a build) each file is compiled with
"${CXX:-c++} -std=c++20 -ISOURCE_DIR".
"""

import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

LINE = re.compile(r"^//   (record|writer) +([a-z_/]+) +(\w+)")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def listing_entries(listing):
    owners, writers = {}, {}
    for line in Path(listing).read_text().splitlines():
        match = LINE.match(line)
        if not match:
            continue
        kind, folder, name = match.groups()
        if kind == "record":
            owners[name] = folder
        else:
            writers.setdefault(name, set()).add(folder)
    return owners, writers


def declaration(source, folder, name):
    """The header of the folder that declares the record, and that header made const."""
    pattern = re.compile(r"^(\s*)extern\s+(?!const\b)(.+?)\s+" + name + r"\s*;", re.M)
    for header in sorted((source / folder).glob("*.h")):
        text = header.read_text()
        if pattern.search(text):
            return header, pattern.sub(r"\1extern const \2 " + name + ";", text, count=1)
    return None, None


def project_headers(path, source, found=None):
    """The headers of the source tree that the file includes, directly or through another."""
    found = set() if found is None else found
    for name in INCLUDE.findall(path.read_text()):
        header = source / name
        if header.is_file() and header not in found:
            found.add(header)
            project_headers(header, source, found)
    return found


def names_record(path, source, name, owner):
    """Whether the file names the record, itself or in a header of another folder than the
    owner's that it includes: a write can hide in an inline function or a macro there."""
    word = re.compile(r"\b" + name + r"\b")
    if word.search(path.read_text()):
        return True
    return any(word.search(header.read_text()) for header in project_headers(path, source)
               if str(header.parent.relative_to(source)) != owner)


def compile_arguments(compile_commands, source):
    """The arguments that compile each source file, by its absolute path."""
    if compile_commands is None:
        compiler = shlex.split(os.environ.get("CXX", "c++"))
        return lambda path: compiler + ["-std=c++20", "-I" + str(source), str(path)], None
    commands = {}
    for entry in json.loads(Path(compile_commands).read_text()):
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        path = (Path(entry["directory"]) / entry["file"]).resolve()
        kept, skip = [], False
        for argument in arguments:
            if skip:
                skip = False
            elif argument == "-o":
                skip = True
            elif argument != "-c":
                kept.append(argument)
        commands[path] = (kept, entry["directory"])
    return (lambda path: commands[path.resolve()][0]), commands


def main():
    listing, source = sys.argv[1], Path(sys.argv[2]).resolve()
    compile_commands = sys.argv[3] if len(sys.argv) > 3 else None
    owners, writers = listing_entries(listing)
    overlay = Path(tempfile.mkdtemp(prefix="mzl-owners-"))
    guarded = {}  # record name -> (owner folder, header relative to the source, const text)
    for name, folder in owners.items():
        header, const_text = declaration(source, folder, name)
        if header:
            guarded[name] = (folder, header.relative_to(source), const_text)
    arguments_of, known = compile_arguments(compile_commands, source)

    def foreign_records(folder):
        return [name for name, (owner, _, _) in guarded.items()
                if owner != folder and folder not in writers.get(name, ())]

    # One view of the headers for each folder, made before anything is compiled: the records of
    # the other folders declared const.
    files = sorted(source.rglob("*.cpp"))
    views = {}
    for folder in {str(path.parent.relative_to(source)) for path in files}:
        views[folder] = overlay / folder.replace("/", "_")
        for name in foreign_records(folder):
            _, header, const_text = guarded[name]
            (views[folder] / header).parent.mkdir(parents=True, exist_ok=True)
            (views[folder] / header).write_text(const_text)

    def check(path):
        folder = str(path.parent.relative_to(source))
        named = [name for name in foreign_records(folder)
                 if names_record(path, source, name, guarded[name][0])]
        if not named or (known is not None and path.resolve() not in known):
            return None
        arguments = arguments_of(path)
        command = [arguments[0], "-I" + str(views[folder])] + arguments[1:] + ["-fsyntax-only"]
        directory = known[path.resolve()][1] if known else None
        run = subprocess.run(command, cwd=directory, capture_output=True, text=True)
        if run.returncode == 0:
            return None
        errors = [line for line in run.stderr.splitlines() if ": error: " in line]
        return (f"{path.relative_to(source)} writes a record of another folder "
                f"({', '.join(sorted(named))}):\n  " + "\n  ".join(errors[:5] or [run.stderr]))

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        faults = [fault for fault in pool.map(check, files) if fault]
    shutil.rmtree(overlay)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
