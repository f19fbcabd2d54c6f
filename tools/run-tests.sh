#!/usr/bin/env bash
# Builds everything and runs every test: the page's unit tests and its build
# (which the program embeds), the native tests in an optimised build, again
# under AddressSanitizer and UndefinedBehaviorSanitizer, short fuzzing runs,
# and the browser tests against the page and the real player.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

tools/install-deps.sh

echo "== Page: unit tests and build (the program embeds frontend/dist)"
(cd frontend && npm ci --no-audit --no-fund && npm test && npm run build)

echo "== Optimised build and tests"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs" --timeout 900

echo "== A build for a given cartridge image (the kit's synthetic one)"
# The option that translates the user's own image: on an image that holds the
# listings' bytes, the build's translation is the committed one.
build/release/tools/kit-image/dorvex-kit-image --home-bank --out build/kit-image.gbc
cmake -S . -B build/image -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVEX_BUILD_SHELL=OFF \
  -DDORVEX_BUILD_BENCH=OFF -DDORVEX_ROM_IMAGE="$root/build/kit-image.gbc" >/dev/null
cmake --build build/image -j"$jobs" --target gbrt dorvex-run
diff -r generated build/image/generated
# The image runs the game: Start on the title screen leads to the test level,
# whose level frame routine runs and counts frame_counter (0xFFDD) up. Without
# Start the same checks must fail: the boot stays on its title screen.
level_checks=(--expect-routine level_frame --expect-advance FFDD@40)
build/image/tools/runner/dorvex-run --frames 60 --coverage --press START@20-39 "${level_checks[@]}" build/kit-image.gbc
if no_start=$(build/image/tools/runner/dorvex-run --frames 60 "${level_checks[@]}" build/kit-image.gbc 2>&1) ||
   ! grep -q "check failed: routine level_frame never ran" <<<"$no_start" ||
   ! grep -q "check failed: byte 0xFFDD.*did not count up" <<<"$no_start"; then
  echo "$no_start"
  echo "the level checks did not fail on a run without Start"
  exit 1
fi

echo "== Sanitizer build and tests"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDORVEX_SANITIZE=ON \
  -DDORVEX_BUILD_BENCH=OFF >/dev/null
cmake --build build/sanitize -j"$jobs"
# The conformance ROMs run in the optimised build only; the fuzzers feed the
# sanitizer builds random images instead. The check that every translated
# test fails with the routines forced off reruns all of them one by one: it
# is about the tests, not about memory, and the optimised build has run it.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j"$jobs" --timeout 1500 -LE conformance \
  -E '^Rules\.EveryTestAboutTranslatedCodeFailsWithTheRoutinesForcedOff$'

if [ -f tests/fuzz/CMakeLists.txt ]; then
  echo "== Fuzzing (bounded)"
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVEX_FUZZ=ON \
    -DDORVEX_BUILD_SHELL=OFF -DDORVEX_BUILD_BENCH=OFF >/dev/null
  fuzz_targets=$(for f in tests/fuzz/*_fuzz.cpp; do basename "$f" .cpp; done)
  # shellcheck disable=SC2086
  cmake --build build/fuzz -j"$jobs" --target $fuzz_targets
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
  echo "== Browser tests"
  (cd tests/e2e && npm ci --no-audit --no-fund && DORVEX_BUILD_DIR="$root/build/release" npm test)
fi

echo "All tests passed."
