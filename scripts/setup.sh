#!/usr/bin/env bash
# Shared set-up of ./play and ./test: install what is missing, configure, build.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments...]
# PIEKARNIA_BUILD_TARGETS="a b" builds only those targets (the web scripts need two).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$1"; shift

"$root/scripts/install-missing.sh" "$root/scripts/packages.txt"

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
fi
targets=()
for target in ${PIEKARNIA_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
