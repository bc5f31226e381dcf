#!/usr/bin/env bash
# Builds the host tests with ThreadSanitizer and runs them: the window host's audio
# ring is filled by the game's thread and read by SDL's callback thread.
# Usage: scripts/sanitize-threads.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$1"
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPIEKARNIA_DATA=OFF "-DCMAKE_CXX_FLAGS=-fsanitize=thread" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread" >/dev/null
fi
cmake --build "$build_dir" --parallel "$(nproc)" --target platform_host_tests
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1}"
# Only the host tests are built here: run the tests of that folder alone.
ctest --test-dir "$build_dir/tests/platform_host" --output-on-failure --parallel "$(nproc)"
