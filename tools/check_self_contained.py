#!/usr/bin/env python3
"""Checks that every source and header compiles on its own, including what it uses.

The build compiles sources in batches (HLV_UNITY): in a batch, a source sees every header
the sources before it included, so one that uses a type it never includes still compiles
there, and fails in a build without batches or as soon as the batches fall otherwise. Each
header of the tree, and with --with-sources each C++ source of the build, is compiled here
alone, for its syntax only, with the flags of its target as the build's compile commands
give them (its precompiled standard headers included, as in a build without batches); a
header takes the flags of the target whose sources lie nearest to it. The files go to
clang-check, which compiles many files in one process: a compiler started for each file
spent most of its time starting. The headers cost little; the sources cost about what a
build without batches costs, which is why they are checked only when asked.

  check_self_contained.py --root <source tree> --commands <compile_commands.json>
                          --sources <target sources list> [--with-sources]
                          [--checker clang-check] [--jobs N]
  check_self_contained.py --self-test [--checker clang-check]

The sources list is the one the build's configuration writes (target, tab, path); the
compile commands are those of a clang build. Exit status 0 when every file compiles alone;
otherwise each file that does not is listed with the compiler's first errors.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

import check_layers

HEADER_SUFFIXES = (".h", ".hpp")
TARGET_DIRECTORY = re.compile(r"CMakeFiles/([^/]+)\.dir/")
# Arguments of a compile command that name its output, input or dependency files.
DROPPED_WITH_VALUE = {"-o", "-c", "-MF", "-MT", "-MQ"}
DROPPED = {"-MD", "-MMD"}
ERROR_LINES = 6


def target_flags(commands):
    """Target -> the directory and the flags of its compile commands (its files and the
    compiler left out)."""
    flags = {}
    for entry in commands:
        if entry["file"].endswith("cmake_pch.hxx.cxx"):
            continue
        words = entry.get("arguments") or shlex.split(entry["command"])
        output = words[words.index("-o") + 1] if "-o" in words else entry["file"]
        target = TARGET_DIRECTORY.search(output)
        if not target or target.group(1) in flags:
            continue
        kept = []
        skip = False
        for word in words:
            if skip:
                skip = False
            elif word in DROPPED_WITH_VALUE:
                skip = True
            elif word not in DROPPED and word != entry["file"]:
                kept.append(word)
        flags[target.group(1)] = (entry["directory"], kept[1:])
    return flags


def read_sources(path):
    """(target, path) of each C++ source the build compiles."""
    sources = []
    with open(path, encoding="latin-1") as text:
        for line in text:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 2:
                sources.append((fields[0], fields[1]))
    return sources


def header_files(root):
    return check_layers.source_files(root, HEADER_SUFFIXES)


def owners(sources, flags):
    """Directory -> the target with the most sources in it (the first listed on a tie)."""
    counts = {}
    for target, path in sources:
        if target in flags and not os.path.isabs(path):
            directory = os.path.dirname(path)
            counts.setdefault(directory, {}).setdefault(target, 0)
            counts[directory][target] += 1
    return {directory: max(targets, key=lambda t: targets[t])
            for directory, targets in counts.items()}


def owner_of(header, directories):
    """The target whose sources lie nearest the header: in its directory or the closest
    one above it, else in the closest one below that holds sources."""
    directory = os.path.dirname(header)
    while True:
        if directory in directories:
            return directories[directory]
        if not directory:
            break
        directory = os.path.dirname(directory)
    below = sorted(d for d in directories if d.startswith(os.path.dirname(header) + "/"))
    return directories[below[0]] if below else None


def jobs_of(root, sources, flags, build=None, with_sources=True):
    """(file, target) of every header and, with_sources, every source to compile alone, the
    build tree's own left out; the headers no target's flags reach."""
    inside = lambda path: build is not None and os.path.realpath(os.path.join(root, path)).startswith(
        os.path.realpath(build) + os.sep)
    sources = [(target, path) for target, path in sources if not os.path.isabs(path) and not inside(path)]
    jobs = [(path, target) for target, path in sources if target in flags and with_sources]
    unowned = []
    directories = owners(sources, flags)
    for header in header_files(root):
        if inside(header):
            continue
        target = owner_of(header, directories)
        if target:
            jobs.append((header, target))
        else:
            unowned.append(header)
    return jobs, unowned


# Files given to one run of the checker: enough to spread its start over many, few enough
# that the runs share the processors evenly.
CHUNK = 24
# What every file is compiled with besides its target's flags: a header is its own main
# file here, and only errors count.
EXTRA_FLAGS = ["-fsyntax-only", "-Wno-pragma-once-outside-header", "-w", "-x", "c++"]


def compile_alone(checker, root, paths, directory, flags):
    """The checker's errors for the files, each compiled on its own, or None when all do."""
    command = [checker] + [os.path.join(root, path) for path in paths] + ["--"] + flags + EXTRA_FLAGS
    done = subprocess.run(command, cwd=directory, capture_output=True, encoding="latin-1")
    if done.returncode == 0:
        return None
    lines = [line for line in done.stderr.splitlines() if "error" in line]
    return "\n".join(("    " + line) for line in (lines or done.stderr.splitlines())[:ERROR_LINES])


def check_chunk(checker, root, paths, directory, flags):
    """(path, errors) of each file of the chunk that does not compile on its own."""
    if compile_alone(checker, root, paths, directory, flags) is None:
        return []
    failures = []
    for path in paths:
        errors = compile_alone(checker, root, [path], directory, flags)
        if errors is not None:
            failures.append((path, errors))
    return failures


def check(checker, root, jobs, flags, workers, chunk=CHUNK):
    by_target = {}
    for path, target in jobs:
        by_target.setdefault(target, []).append(path)
    chunks = [(target, paths[i:i + chunk]) for target, paths in sorted(by_target.items())
              for i in range(0, len(paths), chunk)]
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        futures = [pool.submit(check_chunk, checker, root, paths, *flags[target]) for target, paths in chunks]
        for future in concurrent.futures.as_completed(futures):
            for path, errors in future.result():
                failures.append("%s does not compile on its own:\n%s" % (path, errors))
    return sorted(failures)


# A small tree with a header and a source that use a type they never include: each compiles
# in a batch after a source that includes it, and must be reported here. The files of a
# target go to the checker together; the second target's first file is such a source, and
# must be named as well as those after the first. The files are checked once more in chunks
# of two, every chunk full but the last: the first target's second source, which fails, is
# then the last file of a full chunk.
SELF_TEST_FILES = {
    "lib/Widget.h": "#pragma once\nstruct Widget { int width = 0; };\n",
    "lib/Uses.h": "#pragma once\ninline int widthOf(const Widget& widget) { return widget.width; }\n",
    "lib/Includes.h": '#pragma once\n#include "lib/Widget.h"\nint areaOf(const Widget& widget);\n',
    "lib/internal/Detail.h": '#pragma once\n#include "lib/Widget.h"\nconstexpr int kWidth = 1;\n',
    "lib/First.cpp": '#include "lib/Includes.h"\nint areaOf(const Widget& widget) '
                     "{ return widget.width * widget.width; }\n",
    "lib/Second.cpp": "int twiceOf(const Widget& widget) { return 2 * widget.width; }\n",
    "lib/Third.cpp": '#include "lib/Uses.h"\n#include "lib/Widget.h"\n'
                     "int thriceOf(const Widget& widget) { return 3 * widthOf(widget); }\n",
    "tool/Gauge.cpp": "int gaugeOf(const Widget& widget) { return widget.width; }\n",
    "tool/Dial.cpp": '#include "lib/Widget.h"\nint dialOf(const Widget& widget) { return widget.width; }\n',
}
SELF_TEST_SOURCES = [("lib", "lib/First.cpp"), ("lib", "lib/Second.cpp"), ("lib", "lib/Third.cpp"),
                     ("tool", "tool/Gauge.cpp"), ("tool", "tool/Dial.cpp")]
SELF_TEST_REPORTED = ["lib/Second.cpp", "lib/Third.cpp", "lib/Uses.h", "tool/Gauge.cpp"]
SELF_TEST_SMALL_CHUNK = 2


def self_test(checker):
    with tempfile.TemporaryDirectory() as root:
        for path, text in SELF_TEST_FILES.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="latin-1") as out:
                out.write(text)
        batch = os.path.join(root, "batch.cpp")
        with open(batch, "w", encoding="latin-1") as out:
            for source in ("First", "Second"):
                out.write('#include "%s/lib/%s.cpp"\n' % (root, source))
        flags = {target: (root, ["-std=c++17", "-I" + root]) for target in ("lib", "tool")}
        failed = 0
        if compile_alone(checker, root, ["batch.cpp"], *flags["lib"]) is not None:
            print("self-test: the batch of the first two sources does not compile")
            failed += 1
        jobs, unowned = jobs_of(root, SELF_TEST_SOURCES, flags)
        for chunk in (CHUNK, SELF_TEST_SMALL_CHUNK):
            reported = [failure.split(" ")[0] for failure in check(checker, root, jobs, flags, 2, chunk)]
            if reported != SELF_TEST_REPORTED or unowned:
                print("self-test: in chunks of %d files, expected %s reported, got %s (no target for %s)" % (
                    chunk, SELF_TEST_REPORTED, reported, unowned))
                failed += 1
        # The small chunks reach what they are there for.
        lib = [path for path, target in jobs if target == "lib"]
        if lib.index("lib/Second.cpp") % SELF_TEST_SMALL_CHUNK != SELF_TEST_SMALL_CHUNK - 1:
            print("self-test: lib/Second.cpp is not the last file of a chunk of %d in %s" % (
                SELF_TEST_SMALL_CHUNK, lib))
            failed += 1
    return failed


def checker_missing(checker):
    print("%s cannot be found: it comes with the clang tools (Debian package clang-tools-14)" % checker)
    return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root")
    parser.add_argument("--commands")
    parser.add_argument("--sources")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--with-sources", action="store_true")
    parser.add_argument("--checker", default="clang-check")
    parser.add_argument("--self-test", action="store_true")
    arguments = parser.parse_args()
    if arguments.self_test:
        if shutil.which(arguments.checker) is None:
            return checker_missing(arguments.checker)
        failed = self_test(arguments.checker)
        print("%d of 4 cases failed" % failed)
        return 1 if failed else 0
    if not (arguments.root and arguments.commands and arguments.sources):
        parser.error("--root, --commands and --sources are required")
    if shutil.which(arguments.checker) is None:
        return checker_missing(arguments.checker)
    with open(arguments.commands, encoding="utf-8") as text:
        flags = target_flags(json.load(text))
    build = os.path.dirname(os.path.abspath(arguments.commands))
    jobs, unowned = jobs_of(arguments.root, read_sources(arguments.sources), flags, build, arguments.with_sources)
    failures = check(arguments.checker, arguments.root, jobs, flags, max(1, arguments.jobs))
    failures += ["%s: no target's sources lie near it, so no flags to compile it with" % header
                 for header in unowned]
    for failure in failures:
        print(failure)
    print("%d of %d files do not compile on their own" % (len(failures), len(jobs) + len(unowned)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
