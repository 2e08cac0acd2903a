#!/usr/bin/env bash
# Prints, at the end of a test run, how many GoogleTest tests skipped and why: CTest
# counts a shard of a test program as one test, skipped when any of its tests skipped.
# A tree where none skipped says 0.
#   tools/count-skips.sh <build directory>
#   tools/count-skips.sh --self-test   (proves the count on test logs of its own)
set -euo pipefail

count() {
  local log="$1/Testing/Temporary/LastTest.log"
  if [ ! -f "$log" ]; then
    echo "No test log in $1: nothing counted."
    return 0
  fi
  # GoogleTest writes "[  SKIPPED ] Suite.Test (N ms)" once per skipped test and run: a
  # test run again (in another shard, in another locale) counts once, whatever its run
  # times. grep finding none is a count of 0, not a failure.
  local skipped
  skipped=$({ grep -E '^\[  SKIPPED \] [^ ]+ \([0-9]+ ms\)$' "$log" || true; } | awk '{ print $4 }' | sort -u | wc -l)
  echo "Skipped GoogleTest tests in $1: $skipped"
  { grep -E '^Skipped test: ' "$log" || true; } | sort -u | sed 's/^Skipped test: /  /'
}

# Runs this script on trees whose logs hold no skip, skips (one of them in two shards,
# with two run times), and no log at all; each must end with 0 and print exactly what is expected.
self_test() {
  local failed=0
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  write_log() {
    mkdir -p "$work/$1/Testing/Temporary"
    printf '%s\n' "${@:2}" >"$work/$1/Testing/Temporary/LastTest.log"
  }
  write_log none "[ RUN      ] A.B" "[       OK ] A.B (3 ms)" "[  PASSED  ] 1 test."
  write_log some "[ RUN      ] A.B" "[  SKIPPED ] A.B (0 ms)" "Skipped test: A.B -- no huge pages" \
    "[  SKIPPED ] C.D (12 ms)" "Skipped test: C.D -- no display" \
    "[  SKIPPED ] A.B (3 ms)" "Skipped test: A.B -- no huge pages" "[  SKIPPED ] 1 test, listed below:"
  mkdir -p "$work/nolog"
  check() {
    local tree="$work/$1" expected="$2" output status=0
    output=$("$0" "$tree" 2>&1) || status=$?
    if [ "$status" -ne 0 ] || [ "$output" != "$expected" ]; then
      printf 'FAILED: the tree "%s" gave status %s and\n%s\ninstead of status 0 and\n%s\n' \
        "$1" "$status" "$output" "$expected"
      failed=1
    fi
  }
  check none "Skipped GoogleTest tests in $work/none: 0"
  check some "Skipped GoogleTest tests in $work/some: 2
  A.B -- no huge pages
  C.D -- no display"
  check nolog "No test log in $work/nolog: nothing counted."
  [ "$failed" -eq 0 ] && echo "The skip count holds on its own cases."
  return "$failed"
}

if [ "${1:-}" = "--self-test" ]; then
  self_test
else
  count "$1"
fi
