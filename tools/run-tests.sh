#!/usr/bin/env bash
# Builds everything and runs every test: the page's unit tests and its build
# (which the program embeds), the native tests in an optimised build, again
# under AddressSanitizer and UndefinedBehaviorSanitizer, short fuzzing runs,
# and the browser tests against the page and the real player.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

# Stage times: each stage's wall time when it ends, and all of them in a
# table when the script ends (also when a stage fails).
stage_names=()
stage_seconds=()
stage_name=""
stage_start=0
end_stage() {
  [ -n "$stage_name" ] || return 0
  local took=$(( $(date +%s) - stage_start ))
  stage_names+=("$stage_name")
  stage_seconds+=("$took")
  printf -- '-- %s: %dm%02ds\n' "$stage_name" $(( took / 60 )) $(( took % 60 ))
  stage_name=""
}
stage() {
  end_stage
  stage_name=$1
  stage_start=$(date +%s)
  echo "== $1"
}
stage_table() {
  local total=0 i
  end_stage
  echo "== Stage times"
  for i in "${!stage_names[@]}"; do
    printf '%-44s %4dm%02ds\n' "${stage_names[$i]}" $(( stage_seconds[i] / 60 )) $(( stage_seconds[i] % 60 ))
    total=$(( total + stage_seconds[i] ))
  done
  printf '%-44s %4dm%02ds\n' "all" $(( total / 60 )) $(( total % 60 ))
}
# On an early exit the stage that was running is the one that failed.
trap 'stage_name=${stage_name:+$stage_name (failed)}; stage_table' EXIT

stage "Dependencies"
tools/install-deps.sh

stage "Format"
# The C++ of runtime/, tools/, src/, config/ and bench/ keeps the house style
# (.clang-format; tools/check-format.sh --fix puts a file in it).
tools/check-format.sh

stage "Page: unit tests and build"
# (The program embeds frontend/dist.)
(cd frontend && npm ci --no-audit --no-fund && npm test && npm run build)

# Every build tree compiles through ccache where it is installed (the top
# CMakeLists.txt), so a later run on this machine reuses unchanged objects.
stage "Optimised build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j"$jobs"

stage "Optimised tests"
ctest --test-dir build/release --output-on-failure -j"$jobs" --timeout 900

stage "Translation of a given cartridge image"
# The build option that translates the user's own image, on the kit's
# synthetic one with the bytes of every listing (the home-bank tests' image
# with the listings it leaves out for stand-ins put back): on an image that
# holds the listings' bytes, the build's translation is the committed one.
# That build only translates: compiled, a tree that diff shows equal to
# generated/ gives the optimised build's runtime again, so the optimised
# build's runner runs the images.
build/release/tools/kit-image/dorvex-kit-image --home-bank --every-listing --out build/kit-image-every-listing.gbc
cmake -S . -B build/image -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVEX_BUILD_SHELL=OFF \
  -DDORVEX_BUILD_BENCH=OFF -DDORVEX_ROM_IMAGE="$root/build/kit-image-every-listing.gbc" >/dev/null
cmake --build build/image -j"$jobs" --target gbrt_generated
diff -r generated build/image/generated
# The home-bank tests' image runs the game: Start, pressed anew every other
# frame until frame 340 (the boot screen takes only a new press, from its
# 0x78th frame on, and so do the text-variant choice and the title after
# it), leads through the start-up screens to the test level,
# whose level frame routine runs and counts frame_counter (0xFFDD) up once
# the presses stop (in the level, Start pauses). Without Start the same
# checks must fail: the boot stays on its screens.
build/release/tools/kit-image/dorvex-kit-image --home-bank --out build/kit-image.gbc
level_checks=(--expect-routine level_frame --expect-advance FFDD@360)
start_presses=()
for frame in $(seq 20 2 340); do start_presses+=(--press "START@$frame"); done
build/release/tools/runner/dorvex-run --frames 460 --coverage "${start_presses[@]}" "${level_checks[@]}" build/kit-image.gbc
if no_start=$(build/release/tools/runner/dorvex-run --frames 460 "${level_checks[@]}" build/kit-image.gbc 2>&1) ||
   ! grep -q "check failed: routine level_frame never ran" <<<"$no_start" ||
   ! grep -q "check failed: byte 0xFFDD.*did not count up" <<<"$no_start"; then
  echo "$no_start"
  echo "the level checks did not fail on a run without Start"
  exit 1
fi

stage "Sanitizer build"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDORVEX_SANITIZE=ON \
  -DDORVEX_BUILD_BENCH=OFF >/dev/null
cmake --build build/sanitize -j"$jobs"

stage "Sanitizer tests"
# The conformance ROMs run in the optimised build only; the fuzzers feed the
# sanitizer builds random images instead. The check that every translated
# test fails with the routines forced off reruns all of them one by one: it
# is about the tests, not about memory, and the optimised build has run it.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j"$jobs" --timeout 1500 -LE conformance \
  -E '^Rules\.EveryTestAboutTranslatedCodeFailsWithTheRoutinesForcedOff$'

if [ -f tests/fuzz/CMakeLists.txt ]; then
  stage "Fuzz build"
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVEX_FUZZ=ON \
    -DDORVEX_BUILD_SHELL=OFF -DDORVEX_BUILD_BENCH=OFF >/dev/null
  fuzz_targets=$(for f in tests/fuzz/*_fuzz.cpp; do basename "$f" .cpp; done)
  # shellcheck disable=SC2086
  cmake --build build/fuzz -j"$jobs" --target $fuzz_targets

  stage "Fuzzing (bounded)"
  for fuzzer in build/fuzz/tests/fuzz/*_fuzz; do
    [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    echo "-- $name"
    if ! "$fuzzer" -max_total_time=60 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        > "build/fuzz/$name.log" 2>&1; then
      cat "build/fuzz/$name.log"
      exit 1
    fi
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' "build/fuzz/$name.log" || true
  done
fi

if [ -f tests/e2e/package.json ]; then
  stage "Browser tests"
  (cd tests/e2e && npm ci --no-audit --no-fund && DORVEX_BUILD_DIR="$root/build/release" npm test)
fi

trap - EXIT
stage_table
echo "All tests passed."
