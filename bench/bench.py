#!/usr/bin/env python3
"""Times the kernel on the example links and on a worst case.

Runs build/kernel/ombrel several times on each input, in build/kernel where the build leaves
the settings file naming the data directory, and prints for each input the median wall time
and the peak resident memory of the process (data loading included).

    bench/bench.py [build directory] [runs]
"""
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INPUTS = [
    ("ground wave, 112 km", "tests/data/kernel/example-ground-wave.in"),
    ("propagation loss, 3027 km", "tests/data/kernel/example-loss-3000km.in"),
    ("reliability and antennas, 9365 km", "tests/data/kernel/example-reliability.in"),
    ("worst case", "bench/worst-case.in"),
]
GOAL_MS = 100.0
GOAL_MB = 20.0


def run_once(program, input_path, workdir):
    """One run: wall time in ms, peak resident memory in MB, exit status."""
    start = time.perf_counter()
    child = subprocess.Popen([program, input_path], cwd=workdir,
                             stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed_ms = (time.perf_counter() - start) * 1000.0
    child.returncode = os.waitstatus_to_exitcode(status)
    return elapsed_ms, usage.ru_maxrss / 1024.0, child.returncode


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    kernel_dir = os.path.join(build, "kernel")
    program = os.path.join(kernel_dir, "ombrel")
    if not os.access(program, os.X_OK):
        sys.exit("no kernel program at " + program + ": build first (make run)")
    print("%-36s %12s %14s  %s" % ("input", "median (ms)", "peak RSS (MB)", "goal"))
    failed = False
    for name, relative in INPUTS:
        times, peaks = [], []
        for _ in range(runs):
            elapsed_ms, peak_mb, code = run_once(program, os.path.join(ROOT, relative), kernel_dir)
            if code != 0:
                sys.exit("%s: the kernel ended with status %d" % (relative, code))
            times.append(elapsed_ms)
            peaks.append(peak_mb)
        median_ms = statistics.median(times)
        peak_mb = max(peaks)
        met = median_ms < GOAL_MS and peak_mb < GOAL_MB
        failed |= not met
        print("%-36s %12.1f %14.1f  %s" % (name, median_ms, peak_mb, "met" if met else "MISSED"))
    print("goals: under %.0f ms and under %.0f MB each, data loading included" % (GOAL_MS, GOAL_MB))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
