#!/usr/bin/env bash
# Prints, at the end of a test run, how many gestures the desktop tests made once more
# because the first caused nothing. Only a gesture the window manager may take is made
# again (a drag of a title bar, the first click on a window just moved, the keyboard given
# on a click); one the program let go by fails its test. A test that made one passes all
# the same, so only this count shows how often the window manager let one go by under
# load. Each is said on the test's output with the phrase "the gesture is made once more"
# (XDesktop::kMadeAgain).
# The count in all is printed, 0 included, then the count of each test that made any.
#   tools/count-retries.sh <build directory>
#   tools/count-retries.sh --self-test
set -uo pipefail

count() {
  local log="$1/Testing/Temporary/LastTest.log"
  if [ ! -f "$log" ]; then
    echo "No test log in $1: no gesture counted."
    return 0
  fi
  # CTest writes each test's output between "N/M Test: name" and "<end of output>"; a line
  # of the test may hold the phrase after output that did not end its line.
  awk -v tree="$1" '
    /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); next }
    /^<end of output>$/ { name = ""; next }
    name != "" {
      n = gsub(/the gesture is made once more/, "&")
      if (n > 0) {
        if (!(name in made)) order[++tests] = name
        made[name] += n
        total += n
      }
    }
    END {
      printf "Gestures made again in %s: %d\n", tree, total
      for (i = 1; i <= tests; ++i) printf "  %s: %d\n", order[i], made[order[i]]
    }
  ' "$log"
}

# The counts of a log written as CTest writes it (two phrases on one line among them, as
# when a test's output did not end its line), and of trees with no gesture made again and
# with no log.
self_test() {
  local dir status=0
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' RETURN
  mkdir -p "$dir/some/Testing/Temporary" "$dir/none/Testing/Temporary" "$dir/nolog"
  cat > "$dir/some/Testing/Temporary/LastTest.log" <<'LOG'
1/3 Testing: first
1/3 Test: first
Output:
----------------------------------------------------------
[ RUN      ] Suite.One
a click: nothing came of it; the gesture is made once more
[ RUN      ] Suite.Two[ RUN      ] a drag: nothing happened within 30 s; the gesture is made once more
<end of output>
Test time =   1.00 sec
2/3 Testing: second
2/3 Test: second
Output:
----------------------------------------------------------
[  PASSED  ] 1 test.
<end of output>
3/3 Testing: third
3/3 Test: third
Output:
----------------------------------------------------------
a key: nothing came of it; the gesture is made once more
a drag: nothing came of it; the gesture is made once morea key: nothing came of it; the gesture is made once more
<end of output>
the gesture is made once more
LOG
  sed '/the gesture is made once more/d' "$dir/some/Testing/Temporary/LastTest.log" \
    > "$dir/none/Testing/Temporary/LastTest.log"
  local expected
  expected=$(printf 'Gestures made again in %s: 5\n  first: 2\n  third: 3' "$dir/some")
  [ "$(count "$dir/some")" = "$expected" ] || { echo "wrong count of a log with five:"; count "$dir/some"; status=1; }
  expected="Gestures made again in $dir/none: 0"
  [ "$(count "$dir/none")" = "$expected" ] || { echo "wrong count of a log with none:"; count "$dir/none"; status=1; }
  expected="No test log in $dir/nolog: no gesture counted."
  [ "$(count "$dir/nolog")" = "$expected" ] || { echo "wrong count of a tree with no log:"; count "$dir/nolog"; status=1; }
  [ "$status" = 0 ] && echo "count-retries self-test passed"
  return "$status"
}

if [ "${1:-}" = "--self-test" ]; then
  self_test
else
  count "$1"
fi
