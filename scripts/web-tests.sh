#!/usr/bin/env bash
# Runs the browser tests (tests/web/) on a web build, in headless Chromium driven
# by playwright-core, which this installs into tests/web/node_modules (npm, the
# version of tests/web/package.json) when it is missing, and in headless Firefox
# where firefox-esr is installed.
# Usage: scripts/web-tests.sh [BUILD_DIR [WEB_DIR]]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native="$(realpath -m "${1:-$root/build}")"
web="$(realpath -m "${2:-$root/build-web}")"
tests="$root/tests/web"

wanted=$(node -p "require('$tests/package.json').dependencies['playwright-core']")
have=$(node -p "try { require('$tests/node_modules/playwright-core/package.json').version } catch { '' }")
if [[ "$have" != "$wanted" ]]; then
  # Debian's npm, unless node came with its own.
  command -v npm >/dev/null 2>&1 || "$root/scripts/install-missing.sh" -p npm
  echo "Installing playwright-core $wanted into tests/web/node_modules"
  (cd "$tests" && npm install --no-package-lock --no-audit --no-fund --loglevel=error)
fi

# The Firefox tests talk WebDriver BiDi over Node's WebSocket, behind a flag in Node 20.
node_flags=()
if node -e 'process.exit(typeof WebSocket === "undefined" ? 0 : 1)' &&
   node --experimental-websocket -e '' 2>/dev/null; then
  node_flags=(--experimental-websocket)
fi
PIEKARNIA_BINARY="$native/piekarnia" PIEKARNIA_WEB_DIR="$web" \
  node "${node_flags[@]}" --test "$tests"/*.test.mjs
