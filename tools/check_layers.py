#!/usr/bin/env python3
"""Checks that every source file of the tree includes only what its layer may use.

The layers, each allowed to use the ones listed after it:
  GUI -> zamvistra/menus -> zamvistra/gadgets -> zamvistra/graphics
      -> zamvistra/display -> platform -> the platform's system library
GUI also uses model; model and kernel use only the platform's system library; tools use
anything. A test under tests/<dir> is held to the layer of
<dir>. Headers of X11, cairo, fontconfig, FreeType and POSIX are included only in
platform/, and never in its system library's files. A toolkit library's internal/
headers are included only by that library and its tests. The model, the toolkit and GUI
include neither <fstream> nor <filesystem>: their paths are Latin-1, and they reach files
only through the platform, which gives the system its own names for them.

The kernel keeps its sources in folders by stage of the method (KERNEL_FOLDERS, one level
deep, none at its top), and a kernel test lies in the folder of the source it tests
(tests/kernel/skywave/PerteModeTest.cpp tests kernel/skywave/PerteMode.cpp).

  check_layers.py --root <source tree> [--system <header> ...]
  check_layers.py --self-test

--system names the headers of the system library (paths such as
"platform/FileSystem.h"); their sources are the files of the same name.
Exit status 0 when every include is allowed and every kernel file lies in its folder;
otherwise each bad include and misplaced file is listed.
"""

import argparse
import os
import re
import sys

# Directory prefix of the source tree -> layer, longest prefix first.
DIRECTORIES = [
    ("zamvistra/display/", "display"),
    ("zamvistra/graphics/", "graphics"),
    ("zamvistra/gadgets/", "gadgets"),
    ("zamvistra/menus/", "menus"),
    ("platform/", "platform"),
    ("kernel/", "kernel"),
    ("model/", "model"),
    ("GUI/", "gui"),
    ("tools/", "tools"),
    ("bench/", "tools"),
]

TOOLKIT = ["menus", "gadgets", "graphics", "display", "platform", "system"]

# Layer -> the layers it may include (itself included).
ALLOWED = {
    "system": {"system"},
    "platform": {"platform", "system"},
    "display": {"display", "platform", "system"},
    "graphics": {"graphics", "display", "platform", "system"},
    "gadgets": {"gadgets", "graphics", "display", "platform", "system"},
    "menus": set(TOOLKIT),
    "gui": set(TOOLKIT) | {"gui", "model"},
    "model": {"model", "system"},
    "kernel": {"kernel", "system"},
}

NAMES = {
    "system": "the platform's system library",
    "platform": "platform",
    "display": "zamvistra/display",
    "graphics": "zamvistra/graphics",
    "gadgets": "zamvistra/gadgets",
    "menus": "zamvistra/menus",
    "gui": "GUI",
    "model": "model",
    "kernel": "kernel",
    "tools": "tools",
}

# System headers that only platform/ may include.
WINDOW_HEADERS = re.compile(r"^(X11/|cairo|fontconfig/|ft2build\.h|freetype)")
POSIX_HEADERS = re.compile(
    r"^(unistd|fcntl|poll|spawn|dirent|pthread|dlfcn|termios|pwd|grp|libgen|fnmatch|glob|"
    r"wordexp|netdb|sched|semaphore|syslog|utime|strings|sys/[a-z_/]+|netinet/[a-z_]+|"
    r"arpa/[a-z_]+)\.h$")

# Headers that open files by the system's names, and the layers that may not include them.
FILE_HEADERS = re.compile(r"^(fstream|filesystem)$")
LATIN1_LAYERS = {"model", "gui", "display", "graphics", "gadgets", "menus"}

# A toolkit library's headers that no other layer may include.
INTERNAL = re.compile(r"^(zamvistra/[a-z]+/)internal/")

# The kernel's folders by stage of the method, in the order of a run (kernel/README.md).
KERNEL_FOLDERS = ("run", "text", "data", "geometry", "ionosphere", "skywave", "noise",
                  "groundwave", "reliability")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
SKIPPED = ("tests/data/",)


def layer_of(path, system):
    """The layer of a path relative to the source tree (tests/ stripped), or None."""
    if path.startswith("tests/"):
        path = path[len("tests/"):]
    stem = os.path.splitext(path)[0]
    if stem in system:
        return "system"
    for prefix, layer in DIRECTORIES:
        if path.startswith(prefix):
            return layer
    return None


def resolve(source, included, exists):
    """The path (relative to the tree) that a quoted include of source names."""
    local = os.path.normpath(os.path.join(os.path.dirname(source), included))
    if exists(local):
        return local
    if source.startswith("tests/") and exists("tests/" + included):
        return "tests/" + included
    return included


def outside_library(source, target):
    """Why source may not include target, an internal header of another library, or None."""
    internal = INTERNAL.match(target)
    if not internal:
        return None
    owner = internal.group(1)
    if source.startswith("tests/"):
        source = source[len("tests/"):]
    if source.startswith(owner):
        return None
    return "the internal headers of %s belong to it and its tests" % owner.rstrip("/")


def problem(source, kind, included, system, exists):
    """Why source may not include the header, or None when it may."""
    source_layer = layer_of(source, system)
    if kind == "<":
        if source.startswith("tests/"):
            return None
        if source_layer == "platform":
            return None
        if WINDOW_HEADERS.match(included):
            return "the window system's headers belong to platform/ only"
        if POSIX_HEADERS.match(included) and source_layer == "system":
            return None
        if POSIX_HEADERS.match(included):
            return "POSIX headers belong to platform/ only"
        if FILE_HEADERS.match(included) and source_layer in LATIN1_LAYERS:
            return "files are reached through platform/FileSystem.h, which names them as the system does"
        return None
    target = resolve(source, included, exists)
    why = outside_library(source, target)
    if why or source_layer is None or source_layer == "tools":
        return why
    target_layer = layer_of(target, system)
    if target_layer is None or target_layer in ALLOWED[source_layer]:
        return None
    return "%s may not use %s" % (NAMES[source_layer], NAMES[target_layer])


def misplaced(path, exists):
    """Why a kernel source or test does not lie in its folder of the kernel, or None."""
    test = path.startswith("tests/kernel/")
    if not (test or path.startswith("kernel/")):
        return None
    parts = path[len("tests/kernel/" if test else "kernel/"):].split("/")
    if len(parts) != 2 or parts[0] not in KERNEL_FOLDERS:
        return "the kernel's files lie in one of its folders: %s" % ", ".join(KERNEL_FOLDERS)
    folder, name = parts
    stem = os.path.splitext(name)[0]
    if not (test and stem.endswith("Test")):
        return None
    unit = stem[:-len("Test")]
    for other in KERNEL_FOLDERS:
        if other != folder and any(exists("kernel/%s/%s%s" % (other, unit, suffix))
                                   for suffix in (".h", ".cpp")):
            return "a test lies in the folder of the source it tests: tests/kernel/%s/" % other
    return None


def source_files(root, suffixes=SOURCE_SUFFIXES):
    """Each C++ file below root, as a path relative to it, folders and build trees left out."""
    for directory, subdirectories, files in os.walk(root):
        relative = os.path.relpath(directory, root)
        relative = "" if relative == "." else relative.replace(os.sep, "/") + "/"
        subdirectories[:] = sorted(d for d in subdirectories
                                   if not d.startswith((".", "build"))
                                   and not (relative + d + "/").startswith(SKIPPED))
        for name in sorted(files):
            if name.endswith(suffixes):
                yield relative + name


def check(root, system):
    exists = lambda path: os.path.isfile(os.path.join(root, path))
    failures = []
    for source in source_files(root):
        why = misplaced(source, exists)
        if why:
            failures.append("%s: %s" % (source, why))
        with open(os.path.join(root, source), encoding="latin-1") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                why = problem(source, match.group(1), match.group(2), system, exists)
                if why:
                    failures.append("%s:%d: includes %s%s%s: %s" % (
                        source, number, match.group(1), match.group(2),
                        ">" if match.group(1) == "<" else '"', why))
    return failures


# (including file, include kind, included header, allowed?)
SELF_TEST_CASES = [
    ("GUI/Main.cpp", '"', "zamvistra/menus/ZamMenu.h", True),
    ("GUI/Main.cpp", '"', "model/Link.h", True),
    ("GUI/Main.cpp", '"', "kernel/run/Ombrel.h", False),
    ("zamvistra/menus/ZamMenu.cpp", '"', "zamvistra/gadgets/ZamButton.h", True),
    ("zamvistra/gadgets/ZamButton.cpp", '"', "zamvistra/menus/ZamMenu.h", False),
    ("zamvistra/graphics/ZamLine.cpp", '"', "zamvistra/display/ZamPort.h", True),
    ("zamvistra/display/ZamPort.cpp", '"', "zamvistra/graphics/ZamLine.h", False),
    ("zamvistra/display/ZamPort.cpp", '"', "platform/DrawingContext.h", True),
    ("zamvistra/display/ZamPort.cpp", '"', "model/Link.h", False),
    ("platform/DrawingContext.cpp", '"', "zamvistra/display/ZamPort.h", False),
    ("platform/WindowSystem.cpp", '"', "platform/FileSystem.h", True),
    ("platform/FileSystem.cpp", '"', "platform/WindowSystem.h", False),
    ("platform/FileSystem.cpp", '"', "platform/Text.h", True),
    ("model/Link.cpp", '"', "platform/FileSystem.h", True),
    ("model/Link.cpp", '"', "platform/WindowSystem.h", False),
    ("model/Link.cpp", '"', "zamvistra/display/ZamPort.h", False),
    ("model/Link.cpp", '"', "kernel/run/Ombrel.h", False),
    ("model/catalogues/Sample.cpp", '"', "Diagram.h", True),
    ("kernel/run/Ombrel.cpp", '"', "model/Link.h", False),
    ("kernel/run/Ombrel.cpp", '"', "platform/FileSystem.h", True),
    ("kernel/run/Ombrel.cpp", '"', "platform/WindowSystem.h", False),
    ("tools/Convert.cpp", '"', "zamvistra/display/ZamPort.h", True),
    ("tests/model/LinkTest.cpp", '"', "zamvistra/display/ZamPort.h", False),
    ("tests/model/LinkTest.cpp", '"', "model/TempDirFixture.h", True),
    ("tests/zamvistra/display/ZamPortTest.cpp", '"', "platform/ScratchDirectory.h", True),
    ("tests/platform/FileSystemTest.cpp", '"', "zamvistra/display/ZamPort.h", False),
    ("zamvistra/display/ZamPort.cpp", "<", "cairo.h", False),
    ("zamvistra/graphics/ZamLine.cpp", "<", "X11/Xlib.h", False),
    ("model/Link.cpp", "<", "unistd.h", False),
    ("model/Link.cpp", "<", "sys/stat.h", False),
    ("model/Link.cpp", "<", "cstdio", True),
    ("tools/Convert.cpp", "<", "fcntl.h", False),
    ("platform/x11/X11Backend.cpp", "<", "X11/Xlib.h", True),
    ("platform/FileSystem.cpp", "<", "dirent.h", True),
    ("platform/FileSystem.cpp", "<", "cairo.h", False),
    ("tests/kernel/run/OmbrelProgramTest.cpp", "<", "spawn.h", True),
    ("model/Link.cpp", "<", "fstream", False),
    ("GUI/MainPanel.cpp", "<", "filesystem", False),
    ("zamvistra/display/ZamDisplay.cpp", "<", "fstream", False),
    ("zamvistra/menus/ZamFileSelector.cpp", "<", "filesystem", False),
    ("model/Link.cpp", "<", "sstream", True),
    ("platform/FileSystem.cpp", "<", "fstream", True),
    ("kernel/run/Ombrel.cpp", "<", "fstream", True),
    ("tools/Convert.cpp", "<", "filesystem", True),
    ("tests/model/LinkTest.cpp", "<", "fstream", True),
    ("zamvistra/display/looks/ZamWindowsLook.cpp", '"', "zamvistra/graphics/ZamGraphic.h", False),
    ("zamvistra/graphics/charts/ZamBarChart.cpp", '"', "zamvistra/graphics/internal/ZamChart.h", True),
    ("zamvistra/graphics/ZamGraphic.cpp", '"', "zamvistra/graphics/internal/ZamSmartSet.h", True),
    ("tests/zamvistra/graphics/charts/ZamBarChartTest.cpp", '"', "zamvistra/graphics/internal/ZamChart.h", True),
    ("zamvistra/gadgets/ZamButton.cpp", '"', "zamvistra/graphics/internal/ZamChart.h", False),
    ("zamvistra/gadgets/ZamButton.cpp", '"', "zamvistra/graphics/charts/ZamChartData.h", True),
    ("tests/zamvistra/gadgets/ZamButtonTest.cpp", '"', "zamvistra/graphics/internal/ZamChart.h", False),
    ("tests/zamvistra/rtl/RightToLeftTest.cpp", '"', "zamvistra/menus/internal/ZamTable.h", False),
    ("zamvistra/display/ZamView.cpp", '"', "zamvistra/display/internal/ZamText.h", True),
    ("GUI/results/ChartPanel.cpp", '"', "zamvistra/graphics/internal/ZamChart.h", False),
    ("GUI/linkeditor/EditFreq.cpp", '"', "GUI/common/Matrix.h", True),
    ("GUI/results/ChartPanel.cpp", '"', "kernel/run/Ombrel.h", False),
    ("model/Link.cpp", '"', "GUI/common/Matrix.h", False),
    ("tests/GUI/results/ChartPanelTest.cpp", '"', "GUI/GuiDisplay.h", True),
    ("tests/GUI/results/ChartPanelTest.cpp", '"', "kernel/run/Ombrel.h", False),
    ("tools/Convert.cpp", '"', "zamvistra/display/internal/ZamText.h", False),
    ("tests/fuzz/PanelFileFuzz.cpp", '"', "zamvistra/graphics/internal/ZamSmartSet.h", False),
]

# (path, lies in its folder?), with the kernel files that self_test() says exist
PLACEMENT_CASES = [
    ("kernel/skywave/PerteMode.cpp", True),
    ("kernel/run/main.cpp", True),
    ("kernel/PerteMode.cpp", False),
    ("kernel/misc/PerteMode.cpp", False),
    ("kernel/skywave/memos/MemoCroissant.h", False),
    ("tests/kernel/skywave/PerteModeTest.cpp", True),
    ("tests/kernel/run/PerteModeTest.cpp", False),
    ("tests/kernel/PerteModeTest.cpp", False),
    ("tests/kernel/skywave/MemoCroissantTest.cpp", True),
    ("tests/kernel/text/MemoCroissantTest.cpp", False),
    ("tests/kernel/run/ExemplesTest.cpp", True),
    ("tests/kernel/data/KernelDataFixture.cpp", True),
    ("tests/kernel/KernelDataFixture.cpp", False),
    ("model/PerteMode.cpp", True),
    ("tests/model/LinkTest.cpp", True),
]


def self_test():
    system = {"platform/FileSystem", "platform/Text"}
    files = {"model/catalogues/Diagram.h", "tests/model/TempDirFixture.h",
             "tests/platform/ScratchDirectory.h", "tests/GUI/GuiDisplay.h"}
    failures = 0
    for source, kind, included, allowed in SELF_TEST_CASES:
        why = problem(source, kind, included, system, lambda path: path in files)
        if (why is None) != allowed:
            print("self-test: %s including %s: expected %s, got %s" % (
                source, included, "allowed" if allowed else "refused", why or "allowed"))
            failures += 1
    kernel_files = {"kernel/skywave/PerteMode.cpp", "kernel/skywave/PerteMode.h",
                    "kernel/skywave/MemoCroissant.h"}
    for path, placed in PLACEMENT_CASES:
        why = misplaced(path, lambda candidate: candidate in kernel_files)
        if (why is None) != placed:
            print("self-test: %s: expected %s, got %s" % (
                path, "in its folder" if placed else "misplaced", why or "in its folder"))
            failures += 1
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root")
    parser.add_argument("--system", nargs="*", default=[])
    parser.add_argument("--self-test", action="store_true")
    arguments = parser.parse_args()
    if arguments.self_test:
        failed = self_test()
        print("%d of %d cases failed" % (failed, len(SELF_TEST_CASES) + len(PLACEMENT_CASES)))
        return 1 if failed else 0
    if not arguments.root:
        parser.error("--root is required")
    system = {os.path.splitext(header)[0] for header in arguments.system}
    failures = check(arguments.root, system)
    for failure in failures:
        print(failure)
    print("%d include%s across the layers or kernel file%s out of place" % (
        len(failures), "" if len(failures) == 1 else "s", "" if len(failures) == 1 else "s"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
