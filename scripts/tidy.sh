#!/usr/bin/env bash
# Runs clang-tidy 14 with the project's .clang-tidy over every C++ source of the clang
# build's compile database (build-clang/, made by scripts/build-clang.sh when missing),
# in parallel. Any finding fails. Usage: scripts/tidy.sh [file.cpp ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
database="$root/build-clang/compile_commands.json"
[ -f "$database" ] || bash "$root/scripts/build-clang.sh"
if [ $# -gt 0 ]; then
  files=("$@")
else
  # The tracked sources the build compiles (the generated moc and resource files are not
  # the project's code).
  mapfile -t files < <(git ls-files '*.cpp' | while read -r f; do
    grep -qF "\"file\": \"$root/$f\"" "$database" && echo "$f"; done)
fi
# Headers are checked where the project's own files include them, never Qt's or the
# generated ones under the build folders.
filter="^$root/(app|bench|components|engine|fuzz|tests|tools)/"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 \
  "$tidy" -p "$root/build-clang" --quiet --header-filter="$filter" >"$log" 2>&1 || status=$?
grep -v -e '^[0-9]* warnings\? \(and [0-9]* errors\? \)\?generated\.$' \
        -e '^[0-9]* errors\? generated\.$' "$log" || true
if ((status)); then
  echo "clang-tidy found problems (see above)" >&2
  exit 1
fi
echo "clang-tidy: all ${#files[@]} sources clean"
