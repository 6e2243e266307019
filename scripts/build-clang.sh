#!/usr/bin/env bash
# Builds the product (program, engine library, tests, benchmarks) with clang into
# build-clang/, warnings as errors, and writes the compile database scripts/tidy.sh reads.
# With --test it also runs every test there under CTest.
# Usage: scripts/build-clang.sh [--test]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -gt 1 ] || { [ $# -eq 1 ] && [ "$1" != "--test" ]; }; then
  echo "usage: $0 [--test]" >&2
  exit 2
fi
build="$root/build-clang"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVELDO_WERROR=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
if [ "${1:-}" = "--test" ]; then
  cd "$build"
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
fi
