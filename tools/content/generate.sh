#!/usr/bin/env bash
# Regenerates the game's puzzle content from tools/content: the number puzzles, the shape
# puzzles from shape-puzzles.txt, and the shape puzzles' solution files (written by
# stickwright-author solve). Running it again gives the same files.
#   bash tools/content/generate.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-content}"
resources="$root/game/Resources"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTICKWRIGHT_BENCH=OFF >/dev/null
cmake --build "$build" -j4 --target content-numbers content-shapes stickwright-author

rm -f "$resources"/number-puzzles/number-puzzle-*.json
"$build/tools/content/content-numbers" "$resources/number-puzzles"

rm -f "$resources"/puzzles/puzzle-*.json
solve_list="$build/tools/content/solve-list.txt"
"$build/tools/content/content-shapes" "$root/tools/content/shape-puzzles.txt" "$resources/puzzles" "$solve_list"
# The whole search, never the stored solution's shortcut, and no deadline: the files list every
# answer of the search, however fast the machine.
while read -r n; do
  status=0
  "$build/tools/author/stickwright-author" solve "$resources/puzzles/puzzle-$n.json" \
    --strategy combinatorial --timeout 0 >/dev/null 2>&1 || status=$?
  case $status in
    0) ;;
    3) echo "generate.sh: the search of puzzle-$n stopped at a limit; make the level smaller" >&2
       exit 1 ;;
    *) echo "generate.sh: stickwright-author solve failed on puzzle-$n (status $status)" >&2
       exit 1 ;;
  esac
done < "$solve_list"
echo "content written to $resources"
