#!/usr/bin/env bash
# Times two builds of the kernel against each other as whole processes: the new one (A) and
# a previous one (B), in turn A B A B ... on each input, so that both see the same drift of a
# shared machine. Prints per input the median wall and processor times of each, the median of
# the ratios A/B taken pair by pair, and the peak resident memory of each (one extra run under
# GNU time). The runs are started by a small C program (bench/pair-timer.c, built here with the
# system's C compiler) that times each child from its start to its end: no shell's fork, and no
# interpreter, sits in the measured time.
#
#   bench/kernel-ab.sh NEW_KERNEL_DIR OLD_KERNEL_DIR [runs]
#
# When valgrind is installed, one more run of each under its callgrind tool counts the
# instructions each process executes: a figure the load of a shared machine does not disturb.
#
# Each directory holds an `ombrel` with its `brak.ini` and `data/` (a build's `kernel/`
# directory, or a copy of it kept from an earlier build). Before timing, the two results are
# compared, the dates and processor times of the run excepted: the script stops when they
# differ.
#
# Last, the trivial link is timed in turn with a static C program that only returns, built
# here with the system's C compiler: the floor that starting any process on the machine costs;
# and, when strace is installed, with a static C program that only reads the data files the
# trivial link reads, as it reads them (bench/data-floor.py): the floor of any program that
# needs those data.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
  echo "usage: $0 NEW_KERNEL_DIR OLD_KERNEL_DIR [runs]" >&2
  exit 2
fi
new=$(cd "$1" && pwd)
old=$(cd "$2" && pwd)
runs=${3:-11}
inputs=(
  "ground wave, 112 km|tests/data/kernel/example-ground-wave.in"
  "propagation loss, 3027 km|tests/data/kernel/example-loss-3000km.in"
  "reliability and antennas, 9365 km|tests/data/kernel/example-reliability.in"
  "worst case|bench/worst-case.in"
  "reliability, 29 frequencies, 16961 km|bench/long-reliability.in"
  "trivial link, one hour, one frequency|bench/trivial.in"
  "refused input (month 13)|bench/refused.in"
)
for dir in "$new" "$old"; do
  if [ ! -x "$dir/ombrel" ] || [ ! -f "$dir/brak.ini" ]; then
    echo "no kernel program or settings file in $dir" >&2
    exit 1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/pair-timer" "$root/bench/pair-timer.c"

# The result without what depends on the moment of the run.
result() {
  (cd "$1" && ./ombrel "$2") | grep -av -e 'Temps processeur' -e '^[A-Z][a-z][a-z] [A-Z][a-z][a-z] [ 0-9][0-9] '
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

peak_kb() {
  (cd "$1" && /usr/bin/time -f '%M' -o "$work/peak" ./ombrel "$2" >/dev/null) || :
  tail -n 1 "$work/peak"
}

# Instructions executed by one run, in millions ("-" without valgrind).
instructions() {
  if ! command -v valgrind >/dev/null; then
    echo -
    return
  fi
  (cd "$1" && valgrind --tool=callgrind --callgrind-out-file=/dev/null ./ombrel "$2" 2>&1 >/dev/null || :) |
    awk '/Collected :/ { printf "%.2f\n", $NF / 1e6 }'
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.3f\n", a / b }'
}

printf '%-40s %9s %9s %7s %9s %9s %7s %8s %8s %8s %8s %7s\n' input "new ms" "old ms" "wall" \
  "new cpu" "old cpu" "cpu" "new MB" "old MB" "new Mi" "old Mi" "instr"
# Runs kernel A, then kernel B, on one input, $runs pairs in turn, writing a line
# "wall_A wall_B cpu_A cpu_B" per pair to $work/runs.
paired_runs() {
  "$work/pair-timer" "$1" "$2" "$3" "$runs" >"$work/runs"
}

for entry in "${inputs[@]}"; do
  name=${entry%%|*}
  input=$root/${entry#*|}
  if ! cmp -s <(result "$new" "$input") <(result "$old" "$input"); then
    echo "$name: the two kernels give different results" >&2
    exit 1
  fi
  "$work/pair-timer" "$new" "$old" "$input" 1 >/dev/null
  paired_runs "$new" "$old" "$input"
  column() { awk "{ print $1 }" "$work/runs" | median; }
  in_new=$(instructions "$new" "$input")
  in_old=$(instructions "$old" "$input")
  printf '%-40s %9.2f %9.2f %7.3f %9.2f %9.2f %7.3f %8.1f %8.1f %8s %8s %7s\n' "$name" \
    "$(column '$1 * 1000')" "$(column '$2 * 1000')" "$(column '$1 / $2')" \
    "$(column '$3 * 1000')" "$(column '$4 * 1000')" "$(column '($4 > 0) ? $3 / $4 : 1')" \
    "$(peak_kb "$new" "$input" | awk '{ print $1 / 1024 }')" \
    "$(peak_kb "$old" "$input" | awk '{ print $1 / 1024 }')" \
    "$in_new" "$in_old" "$(ratio "$in_new" "$in_old")"
done
# The process floor: the new kernel's trivial link against a static empty C program.
printf 'int main(void) { return 0; }\n' >"$work/empty.c"
cc -O2 -static -o "$work/empty" "$work/empty.c"
mkdir -p "$work/floor"
cp "$work/empty" "$work/floor/ombrel"
trivial=$root/bench/trivial.in
paired_runs "$new" "$work/floor" "$trivial"
printf 'trivial link, new kernel: %.2f ms; static empty C program: %.2f ms; difference of the pairs: %.2f ms\n' \
  "$(awk '{ print $1 * 1000 }' "$work/runs" | median)" "$(awk '{ print $2 * 1000 }' "$work/runs" | median)" \
  "$(awk '{ print ($1 - $2) * 1000 }' "$work/runs" | median)"
# The floor of the data: a static C program that opens, seeks and reads what the trivial link
# reads (its system calls taken from a trace of the run), and nothing else.
if command -v strace >/dev/null && command -v python3 >/dev/null; then
  (cd "$new" && strace -e trace=openat,lseek,read,close -o "$work/trace" ./ombrel "$trivial" >/dev/null)
  python3 "$root/bench/data-floor.py" "$new" <"$work/trace" >"$work/data-floor.c"
  cc -O2 -static -o "$work/floor/ombrel" "$work/data-floor.c"
  paired_runs "$new" "$work/floor" "$trivial"
  printf 'trivial link, new kernel: %.2f ms; static C program reading only its data: %.2f ms; difference of the pairs: %.2f ms\n' \
    "$(awk '{ print $1 * 1000 }' "$work/runs" | median)" "$(awk '{ print $2 * 1000 }' "$work/runs" | median)" \
    "$(awk '{ print ($1 - $2) * 1000 }' "$work/runs" | median)"
fi
echo "wall and cpu: medians of $runs runs each and of the ratios new/old taken pair by pair;"
echo "Mi: millions of instructions executed by one run, instr: their ratio new/old"
