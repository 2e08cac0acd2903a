#!/usr/bin/env bash
# Runs every libFuzzer harness of a fuzz build in turn (or a few side by side), each for a
# given time, and stops at the first crash, leak or timeout with the path of its reproducer.
#   tools/run-fuzz.sh BUILD_DIR [SECONDS_PER_HARNESS] [HARNESSES_AT_ONCE] [NAME...]
# Each harness starts from its saved inputs (tests/fuzz/seeds.txt and tests/fuzz/corpus/NAME)
# and keeps what it learns in BUILD_DIR/fuzz-corpus/NAME; reproducers go to
# BUILD_DIR/fuzz-crashes/NAME. The executions of each run are summed up at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: run-fuzz.sh BUILD_DIR [SECONDS] [AT_ONCE] [NAME...]}
seconds=${2:-180}
atOnce=${3:-1}
shift $(( $# < 3 ? $# : 3 ))
build=$(cd "$build" && pwd)
harnessDir="$build/tests/fuzz"

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for program in "$harnessDir"/fuzz_*; do
    [ -x "$program" ] && names+=("${program##*/fuzz_}")
  done
fi
[ ${#names[@]} -gt 0 ] || { echo "no harness in $harnessDir: build the target fuzz_targets" >&2; exit 1; }

# One harness: its work corpus filled from the saved inputs, then libFuzzer for the given
# time. Exits 255 on a finding so that xargs starts no other harness.
runOne() {
  local name=$1 corpus="$build/fuzz-corpus/$1" crashes="$build/fuzz-crashes/$1" log="$build/fuzz-logs/$1.log"
  mkdir -p "$corpus" "$crashes" "$build/fuzz-logs"
  if [ -d "$here/tests/fuzz/corpus/$name" ]; then cp -n "$here/tests/fuzz/corpus/$name"/* "$corpus"/ 2>/dev/null || true; fi
  while read -r target path; do
    if [ "$target" = "$name" ]; then cp -n "$here/$path" "$corpus/seed-${path//\//-}" 2>/dev/null || true; fi
  done < "$here/tests/fuzz/seeds.txt"
  echo "fuzzing $name for ${seconds}s"
  if ! "$harnessDir/fuzz_$name" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -max_len=65536 -print_final_stats=1 -artifact_prefix="$crashes/" > "$log" 2>&1; then
    echo "FAULT in $name: see $log"
    grep -E "^(artifact_prefix|Test unit written to)" "$log" || true
    exit 255
  fi
  echo "$name: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') executions, no fault"
}
export -f runOne
export build seconds here harnessDir

printf '%s\n' "${names[@]}" | xargs -P "$atOnce" -I{} bash -c 'runOne {}'
