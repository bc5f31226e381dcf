#!/usr/bin/env bash
# Shared set-up of ./play and ./test: install what is missing, configure, build
# (everything, or only the targets named with --target).
# Usage: scripts/setup.sh [--target NAME]... BUILD_DIR [extra cmake arguments...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
targets=()
while [[ "${1:-}" == --target ]]; do
  targets+=(--target "$2"); shift 2
done
build_dir="$1"; shift

"$root/scripts/install-missing.sh" "$root/scripts/packages.txt"

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
fi
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
