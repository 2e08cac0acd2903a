#!/usr/bin/env bash
# Runs the kernel on the bundled example link and prints its output.
set -euo pipefail
build=${1:-build}
if [ ! -x "$build/kernel/ombrel" ]; then
  echo "The kernel 'ombrel' is not complete yet: there is no program to run."
  exit 0
fi
echo "The kernel 'ombrel' does not compute predictions yet."
