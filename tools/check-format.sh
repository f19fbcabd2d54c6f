#!/usr/bin/env bash
# Fails when a C++ file of the folders that keep the house style
# (.clang-format) is out of it; with --fix, puts them in it. generated/ is the
# translator's own form and tests/ take the style file by file.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'runtime/*.cpp' 'runtime/*.h' 'tools/*.cpp' 'tools/*.h' 'src/*.cpp' 'src/*.h' \
  'config/*.cpp' 'config/*.h' 'bench/*.cpp' 'bench/*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
fi
