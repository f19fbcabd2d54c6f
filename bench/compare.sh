#!/usr/bin/env bash
# Whole-machine speed of this checkout against an earlier commit, measured in
# one run: frames per second of the headless runner (tools/runner) on
#   (a) back-to-color and (b) cpu_instrs from the conformance ROMs, run by the
#       interpreter (no translation matches them), and
#   (c) the test kit's synthetic boot image with the title screen, run by the
#       translated code: one image file for both builds, written once by the
#       earlier commit from its own listings, so both run the same guest
#       instructions (routines listed since then stay stand-ins in it; where a
#       later translation no longer matches the image's bytes, that build
#       interprets them). Before the rounds each build runs it once with
#       --coverage and the guest instruction counts are printed side by side,
#       and the script stops if they differ: a translated ratio means
#       something only over the same work,
# the two builds taking turns image by image, round after round, on a core
# kept for timing runs. Each figure is the best of --repeat runs, timed by the
# runner's own CPU time (perf stat's task-clock, so time spent waiting for the
# core does not count; wall clock where perf is missing). Prints each round's
# figures and ratio (this checkout's frames per second over the other's),
# then per image the median and range of the ratios.
#
# usage: bench/compare.sh [--rounds N] [--frames N] [--repeat N] [--core N] COMMIT
#
# The commit is built from `git archive` under build/compare/<commit>/ and
# this checkout under build/compare/head/ (optimised, without the desktop
# shell and the benchmarks). The conformance ROMs come from DORVEX_TESTROMS or
# ../shared/testroms; without them (a) and (b) are skipped, saying so.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

usage="usage: $0 [--rounds N] [--frames N] [--repeat N] [--core N] COMMIT"
rounds=3
frames=3000
repeat=3
core=7
commit=""
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    --repeat) repeat=$2; shift 2 ;;
    --core) core=$2; shift 2 ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) commit=$1; shift ;;
  esac
done
if [ -z "$commit" ]; then
  echo "$usage" >&2
  exit 2
fi
sha=$(git rev-parse --short=12 "$commit^{commit}")

configure_and_build() { # source dir, build dir
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVEX_BUILD_SHELL=OFF \
    -DDORVEX_BUILD_BENCH=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
  taskset -c 0-5 cmake --build "$2" -j4 --target dorvex-run dorvex-kit-image >/dev/null
}

base_src=build/compare/$sha/src
if [ ! -f "$base_src/CMakeLists.txt" ]; then
  mkdir -p "$base_src"
  git archive "$sha" | tar -x -C "$base_src"
fi
echo "building $sha and this checkout ..."
configure_and_build "$base_src" "build/compare/$sha/build"
configure_and_build "$root" build/compare/head

# The kit's image, written once by the earlier commit from its own listings
# and run by both builds.
kit=build/compare/$sha/kit.gbc
"build/compare/$sha/build/tools/kit-image/dorvex-kit-image" --listings "$base_src/guest" \
  --stand-ins "$base_src/tests/translated/fixtures/home_bank_stand_ins.sm83" --title --out "$kit" 2>"build/compare/$sha/kit-image.log"

# The same work: the guest instructions of each build's run of the image
# (the coverage table's "all" row: native, interpreted, native share).
workload() { # runner
  "$1" --frames "$frames" --coverage "$kit" | awk '$1 == "all" { print $2 + $3, $4 }'
}
base_work=$(workload "build/compare/$sha/build/tools/runner/dorvex-run")
head_work=$(workload build/compare/head/tools/runner/dorvex-run)
echo "kit image, $frames frames: guest instructions, native share: $sha $base_work, head $head_work"
if [ "${base_work%% *}" != "${head_work%% *}" ]; then
  echo "the two builds ran different work on the kit image: no translated ratio" >&2
  exit 1
fi

roms=${DORVEX_TESTROMS:-$root/../shared/testroms}
names=()
base_images=()
head_images=()
for rom in homebrew/back-to-color/back-to-color.gbc blargg/cpu_instrs/cpu_instrs.gb; do
  if [ -f "$roms/$rom" ]; then
    names+=("$(basename "$rom")")
    base_images+=("$roms/$rom")
    head_images+=("$roms/$rom")
  else
    echo "skipped: $rom not found (set DORVEX_TESTROMS)"
  fi
done
names+=("kit image (translated)")
base_images+=("$kit")
head_images+=("$kit")

if perf stat -x, -e task-clock true >/dev/null 2>&1; then
  timing="CPU time (task-clock)"
else
  timing="wall clock"
fi

seconds() { # runner, image: one run's seconds
  if [ "$timing" = "wall clock" ]; then
    local start end
    start=$(date +%s%N)
    taskset -c "$core" "$1" --frames "$frames" "$2" >/dev/null
    end=$(date +%s%N)
    echo "$start $end" | awk '{ printf "%.6f", ($2 - $1) / 1e9 }'
  else
    taskset -c "$core" perf stat -x, -e task-clock "$1" --frames "$frames" "$2" 2>&1 >/dev/null |
      awk -F, '$3 == "task-clock" { printf "%.6f", $1 / 1000 }'
  fi
}

fps() { # runner, image: the best of $repeat runs
  local best="" s
  for _ in $(seq 1 "$repeat"); do
    s=$(seconds "$1" "$2")
    best=$(echo "$s ${best:-$s}" | awk '{ print ($1 < $2) ? $1 : $2 }')
  done
  echo "$frames $best" | awk '{ printf "%.1f", $1 / $2 }'
}

declare -A ratios
echo "rounds of $frames frames, best of $repeat, by $timing on core $core; ratio = this checkout / $sha"
for round in $(seq 1 "$rounds"); do
  for i in "${!names[@]}"; do
    base=$(fps "build/compare/$sha/build/tools/runner/dorvex-run" "${base_images[$i]}")
    head=$(fps build/compare/head/tools/runner/dorvex-run "${head_images[$i]}")
    ratio=$(echo "$head $base" | awk '{ printf "%.3f", $1 / $2 }')
    ratios[$i]="${ratios[$i]:-} $ratio"
    printf 'round %d  %-24s %s %9s fps  head %9s fps  ratio %s\n' "$round" "${names[$i]}" "$sha" "$base" "$head" "$ratio"
  done
done
echo "summary (ratio over $rounds rounds):"
for i in "${!names[@]}"; do
  echo "${ratios[$i]}" | tr ' ' '\n' | sed '/^$/d' | sort -n |
    awk -v name="${names[$i]}" '{ v[NR] = $1 } END {
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "  %-24s median %.3f  range %.3f - %.3f\n", name, m, v[1], v[NR] }'
done
