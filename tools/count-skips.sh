#!/usr/bin/env bash
# Prints, at the end of a test run, how many GoogleTest tests skipped and why: CTest
# counts a shard of a test program as one test, skipped when any of its tests skipped.
#   tools/count-skips.sh <build directory>
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
if [ ! -f "$log" ]; then
  echo "No test log in $1: nothing counted."
  exit 0
fi
# GoogleTest writes "[  SKIPPED ] Suite.Test (N ms)" once per skipped test.
count=$(grep -E '^\[  SKIPPED \] [^ ]+ \([0-9]+ ms\)$' "$log" | sort -u | wc -l)
echo "Skipped GoogleTest tests in $1: $count"
grep -E '^Skipped test: ' "$log" | sort -u | sed 's/^Skipped test: /  /' || true
