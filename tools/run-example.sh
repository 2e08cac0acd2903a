#!/usr/bin/env bash
# Runs the kernel on one of the bundled example links and prints what it writes: the
# progress lines, the result text and the end record.
#   tools/run-example.sh [build directory] [input text]
# The default input is the long signal-to-noise link with reliability and antennas; the
# other examples are tests/data/kernel/example-*.in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
input=${2:-$root/tests/data/kernel/example-reliability.in}
kernel_dir=$(cd "$build/kernel" && pwd)
input=$(cd "$(dirname "$input")" && pwd)/$(basename "$input")
if [ ! -x "$kernel_dir/ombrel" ] || [ ! -f "$kernel_dir/brak.ini" ]; then
  echo "No kernel program or settings file in $kernel_dir: build first." >&2
  exit 1
fi
# The build leaves beside the kernel the settings file that names its data directory.
cd "$kernel_dir"
exec ./ombrel "$input"
