#!/usr/bin/env bash
# Installs what the player needs on Debian 12, builds it and starts it.
#
#   tools/run-player.sh [player arguments...]
#
# The page is built with npm (npm ci, npm run build) and embedded into the
# program; the build goes to build/release. Any arguments are passed to the
# player, e.g. --loopback-host=8123 to serve it to a browser instead of
# opening the window (tests and development only).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

tools/install-deps.sh

echo "== Building the page"
node_major=$(node -p 'process.versions.node.split(".")[0]' 2>/dev/null || echo 0)
if [ "$node_major" -ge 20 ]; then
  (cd frontend && npm ci --no-audit --no-fund && npm run build)
elif [ -f frontend/dist/index.html ]; then
  echo "Node.js $node_major is too old to build the page (20 or newer is needed); using the built frontend/dist." >&2
else
  echo "Node.js 20 or newer is needed to build the page (found: ${node_major}). Install a newer Node.js and run again." >&2
  exit 1
fi

echo "== Building the player"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j"$jobs" --target dorvex-player

player=build/release/src/platform/dorvex-player
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --loopback-host"* ]]; then
  echo "No display found: starting the player on a virtual display (xvfb-run)." >&2
  exec xvfb-run -a "$player" "$@"
fi
exec "$player" "$@"
