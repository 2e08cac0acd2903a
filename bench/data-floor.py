#!/usr/bin/env python3
"""Writes a C program that reads what one run of the kernel reads, and nothing else.

Reads a system-call trace of the run (strace -e trace=openat,lseek,read, on standard input)
and writes to standard output a C program that opens the same files, seeks to the same places
and reads the same lengths into a buffer, then ends: the least a program that needs the same
data pays on this machine, to set beside the kernel's own time. Standard input and the
program's own executable are left out. Names relative to the run's working directory
(given as the argument) are made absolute, so that the program can run anywhere.

    strace -e trace=openat,lseek,read,close -o TRACE ./ombrel INPUT
    bench/data-floor.py RUN_DIRECTORY <TRACE >floor.c
"""
import json
import os
import re
import sys

OPEN = re.compile(r'openat\(AT_FDCWD, "((?:[^"\\]|\\.)*)", [^)]*\) += (\d+)')
SEEK = re.compile(r'lseek\((\d+), (\d+), SEEK_SET\) += \d+')
READ = re.compile(r'read\((\d+), .*, (\d+)\) += \d+')
CLOSE = re.compile(r'close\((\d+)\) += 0')


def statements(trace, directory):
    """The C statements that repeat the trace's opens, seeks, reads and closes of files."""
    names = {}
    for line in trace:
        if match := OPEN.search(line):
            fd = int(match.group(2))
            names[fd] = os.path.join(directory, match.group(1))
            yield f"fd[{fd}] = open({json.dumps(names[fd])}, O_RDONLY);"
        elif (match := SEEK.search(line)) and int(match.group(1)) in names:
            yield f"lseek(fd[{match.group(1)}], {match.group(2)}, SEEK_SET);"
        elif (match := READ.search(line)) and int(match.group(1)) in names:
            yield f"total += read(fd[{match.group(1)}], buffer, {match.group(2)});"
        elif (match := CLOSE.search(line)) and int(match.group(1)) in names:
            yield f"close(fd[{match.group(1)}]);"


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: data-floor.py RUN_DIRECTORY <TRACE >PROGRAM.c")
    body = "\n  ".join(statements(sys.stdin, sys.argv[1]))
    print(f"""#include <fcntl.h>
#include <unistd.h>

static char buffer[1 << 20];

int main(void) {{
  int fd[64];
  long total = 0;
  {body}
  return total <= 0;
}}""")


if __name__ == "__main__":
    main()
