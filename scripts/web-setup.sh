#!/usr/bin/env bash
# Shared set-up of ./web, ./test-web and bench/web: installs the web toolchain when
# missing (browser/packages.txt), builds the native data generator and game (BUILD_DIR,
# default build/, as ./play does) and the web build (WEB_DIR, default build-web/).
# Usage: scripts/web-setup.sh [BUILD_DIR [WEB_DIR [extra cmake arguments...]]]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native="$(realpath -m "${1:-$root/build}")"
web="$(realpath -m "${2:-$root/build-web}")"
shift $(($# > 2 ? 2 : $#))

"$root/scripts/install-missing.sh" "$root/scripts/packages.txt" "$root/browser/packages.txt"
# shellcheck source=scripts/web-env.sh
source "$root/scripts/web-env.sh"
"$root/scripts/setup.sh" --target piekarnia --target piekarnia-assets "$native"

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [[ ! -f "$web/CMakeCache.txt" ]]; then
  emcmake cmake -S "$root/browser" -B "$web" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DPIEKARNIA_ASSETS="$native/tools/assets/piekarnia-assets" "$@" >/dev/null
fi
cmake --build "$web" --parallel "$(nproc)"
