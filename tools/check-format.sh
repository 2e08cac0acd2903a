#!/usr/bin/env bash
# Fails when a C++ source or header of the tree differs from the house format
# (.clang-format, as clang-format 14 of the Debian package clang-format-14 writes it:
# other versions lay some lines out otherwise). Lists the files and the command that
# formats them.
#   tools/check-format.sh <source directory>
set -euo pipefail
root="${1:-.}"
cd "$root"
format=clang-format-14
if ! command -v "$format" >/dev/null; then
  echo "clang-format 14 is not installed (Debian package clang-format-14): run tools/install-deps.sh" >&2
  exit 1
fi
# Every tracked source when the tree is a git checkout, else every source on disk; build
# trees and generated files are never formatted.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list() { git ls-files -- '*.cpp' '*.h'; }
else
  list() { find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||'; }
fi
# Checked in batches side by side; each batch writes its short list of names in one
# piece, so that the lists of parallel batches never mix.
unformatted=$(list | xargs -r -n 40 -P "$(nproc)" sh -c \
  '"$0" --dry-run "$@" 2>&1 | sed -n "s/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p" | sort -u' "$format" |
  sort -u)
if [ -n "$unformatted" ]; then
  echo "These files differ from the house format (.clang-format):"
  echo "$unformatted" | sed 's/^/  /'
  echo "Format them with:"
  echo "  $format -i $(echo "$unformatted" | tr '\n' ' ')"
  exit 1
fi
echo "Every source file is formatted."
