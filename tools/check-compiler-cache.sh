#!/usr/bin/env bash
# Fails when the compiler cache module (cmake/CompilerCache.cmake) would let a build compile
# through a ccache that cannot write its cache, which fails every compile, or never compiles
# through one that can. A small project that includes the module is configured and built
# twice: with a cache folder ccache can write, where it must compile through ccache, and with
# one it cannot make (below a plain file, which no user, root included, can make a folder
# in), where it must compile without it, and build.
#   tools/check-compiler-cache.sh <module> [C++ compiler]
#   tools/check-compiler-cache.sh --self-test [C++ compiler]   (proves the check fails a module
#                                                              without the probe, and one that
#                                                              never uses ccache)
# Ends with 77 (a skip) where ccache is not installed.
set -euo pipefail

if ! command -v ccache >/dev/null; then
  echo "ccache is not installed (Debian package ccache): nothing to check."
  exit 77
fi

# check <module> <compiler>: prints what went wrong and returns 1, or returns 0.
check() {
  local module compiler work
  module=$(realpath "$1")
  compiler="$2"
  work=$(mktemp -d)
  mkdir "$work/project"
  cat >"$work/project/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(CacheProbe CXX)
include("${MODULE}")
file(WRITE "${CMAKE_BINARY_DIR}/launcher.txt" "${CMAKE_CXX_COMPILER_LAUNCHER}")
add_executable(probe main.cpp)
EOF
  echo 'int main() { return 0; }' >"$work/project/main.cpp"
  touch "$work/plain-file"
  local failed=0 kind cache launcher
  for kind in writable unwritable; do
    cache="$work/cache"
    [ "$kind" = unwritable ] && cache="$work/plain-file/cache"
    # The cache folder is the only setting of ccache's that counts here: none of the user's
    # (a configuration file, CCACHE_DISABLE) may make the unwritable case pass.
    if ! env -u CCACHE_DISABLE -u CCACHE_READONLY -u CCACHE_RECACHE CCACHE_CONFIGPATH=/dev/null \
      CCACHE_DIR="$cache" sh -c 'cmake -S "$1/project" -B "$1/$2" -DMODULE="$3" -DCMAKE_CXX_COMPILER="$4" &&
                                 cmake --build "$1/$2"' sh "$work" "$kind" "$module" "$compiler" \
      >"$work/$kind.log" 2>&1; then
      echo "With a cache folder ccache $([ "$kind" = writable ] && echo can || echo cannot) write, the build failed:"
      sed 's/^/  /' "$work/$kind.log"
      failed=1
      continue
    fi
    launcher=$(cat "$work/$kind/launcher.txt")
    if [ "$kind" = writable ] && [[ "$launcher" != *ccache* ]]; then
      echo "With a cache folder ccache can write, the build did not compile through ccache."
      failed=1
    elif [ "$kind" = unwritable ] && [ -n "$launcher" ]; then
      echo "With a cache folder ccache cannot write, the build compiled through \"$launcher\"."
      failed=1
    fi
  done
  rm -rf "$work"
  return "$failed"
}

# The check must fail a module that compiles through ccache without probing it first, and
# one that never compiles through it.
self_test() {
  local compiler="$1" failed=0
  self_work=$(mktemp -d)
  trap 'rm -rf "$self_work"' EXIT
  local work="$self_work"
  cat >"$work/without-probe.cmake" <<'EOF'
find_program(cache ccache)
set(CMAKE_CXX_COMPILER_LAUNCHER "${cache}")
EOF
  echo 'return()' >"$work/never.cmake"
  local module expected
  for module in without-probe never; do
    expected="With a cache folder ccache cannot write, the build failed:"
    [ "$module" = never ] && expected="With a cache folder ccache can write, the build did not compile through ccache."
    if check "$work/$module.cmake" "$compiler" >"$work/$module.out"; then
      echo "FAILED: the check passed the module \"$module\", which it must refuse."
      failed=1
    elif ! grep -qxF "$expected" "$work/$module.out"; then
      echo "FAILED: the check refused the module \"$module\", but not with \"$expected\":"
      sed 's/^/  /' "$work/$module.out"
      failed=1
    fi
  done
  [ "$failed" -eq 0 ] && echo "The compiler cache check refuses a module without the probe and one that never uses ccache."
  return "$failed"
}

if [ "${1:-}" = "--self-test" ]; then
  self_test "${2:-c++}"
else
  check "$1" "${2:-c++}"
  echo "A cache folder ccache cannot write leaves it out of the build, and one it can write is used."
fi
