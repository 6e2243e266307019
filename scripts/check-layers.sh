#!/usr/bin/env bash
# Checks the map of docs/ARCHITECTURE.md: every #include of the engine, the
# components and the program is resolved to the folder holding that header, and an
# include across folders must be an arrow of the map below. Prints each include
# the map does not allow (file:line) and fails when there is one.
# Usage: scripts/check-layers.sh [source root]   (default: this repository)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# Folder -> the folders it may include from (its own folder always).
declare -A allowed=(
  [engine/codes]=""
  [engine/storage]="engine/codes engine/io"
  [engine/io]="engine/storage engine/codes engine/methods"
  [engine/methods]="engine/storage engine/codes"
  [engine/settlement]="engine/storage engine/io engine/codes"
  [engine/entry]="engine/methods engine/settlement engine/io engine/storage engine/codes"
  [components/dataentry]="engine/codes"
  [components/table]="components/dataentry engine/codes"
  [components/plot]="components/dataentry engine/codes"
  [app/project]="components/table components/plot components/dataentry engine/codes"
  [app/shell]="components/table components/plot components/dataentry engine/codes"
  [app/input]="app/project app/shell components/table components/plot components/dataentry engine/codes"
  [app/run]="app/project components/table components/plot components/dataentry engine/codes"
  [app/results]="app/run app/shell app/project components/table components/plot components/dataentry engine/codes"
  [app/main]="app/input app/run app/results app/shell app/project components/table components/plot components/dataentry engine/codes"
)

# The folder of a file: its first two path levels (subfolders belong to their folder).
folder_of() { cut -d/ -f1-2 <<<"$1"; }

tops=()
for top in engine components app; do if [[ -d $top ]]; then tops+=("$top"); fi; done
sources=$(find "${tops[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

# Header name -> folder; a name held by two folders cannot be resolved and fails.
declare -A home
failed=0
while IFS= read -r file; do
  [[ $file == *.h ]] || continue
  name=$(basename "$file")
  folder=$(folder_of "$file")
  if [[ -n ${home[$name]:-} && ${home[$name]} != "$folder" ]]; then
    echo "$file: $name is also in ${home[$name]}: includes are \"Name.h\", names must be unique"
    failed=1
  fi
  home[$name]=$folder
done <<<"$sources"

while IFS= read -r file; do
  [[ -n $file ]] || continue
  from=$(folder_of "$file")
  if [[ -z ${allowed[$from]+set} ]]; then
    echo "$file: the folder $from is not on the map"
    failed=1
    continue
  fi
  while IFS=: read -r line name; do
    to=${home[$(basename "$name")]:-}
    [[ -z $to || $to == "$from" ]] && continue
    if [[ " ${allowed[$from]} " != *" $to "* ]]; then
      echo "$file:$line: includes $name from $to; the map has no arrow $from -> $to"
      failed=1
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' "$file" |
             sed -E 's/^([0-9]+):[^"<]*["<]([^">]+)[">].*/\1:\2/')
done <<<"$sources"

if ((failed)); then
  echo "check-layers: includes off the map (docs/ARCHITECTURE.md)"
  exit 1
fi
echo "check-layers: every include follows the map"
