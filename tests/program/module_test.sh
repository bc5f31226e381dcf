#!/usr/bin/env bash
# The program loads SDL2 only for the window: module_test.sh CASE PROGRAM GAME_DIR.
#   headless  a headless run maps no SDL2 library; a window run (SDL's dummy
#             drivers) maps it, from piekarnia-window.so, and plays to its limit
#   missing   the program without its module beside it: one message, status 1
set -u
case_name="$1" program="$2" game_dir="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$game_dir/." "$work/run"
fail() { echo "FAIL: $*"; exit 1; }

# The libraries the dynamic loader maps for a run: LD_DEBUG=files names each one.
mapped() { LD_DEBUG=files "$@" 2>&1 >/dev/null | grep 'generating link map' || true; }

case "$case_name" in
  headless)
    libs=$(mapped "$program" --headless --dir "$work/run" --max-ticks 1)
    [[ -n "$libs" ]] || fail "LD_DEBUG showed no library at all"
    grep -q 'libSDL2' <<< "$libs" && fail "a headless run maps SDL2: $libs"
    libs=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy mapped "$program" --dir "$work/run" \
      --max-ticks 5)
    grep -q 'piekarnia-window.so' <<< "$libs" || fail "the window run did not load the module"
    grep -q 'libSDL2' <<< "$libs" || fail "the window run did not map SDL2"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$program" --dir "$work/run" --max-ticks 5 \
      > /dev/null 2>&1
    status=$?
    [[ $status -eq 3 ]] || fail "the window run ended with status $status, not 3 (run limit)"
    ;;
  missing)
    mkdir "$work/alone"
    cp "$program" "$work/alone/piekarnia"
    err=$(SDL_VIDEODRIVER=dummy "$work/alone/piekarnia" --dir "$work/run" --max-ticks 5 2>&1)
    status=$?
    [[ $status -eq 1 ]] || fail "status $status, not 1: $err"
    [[ $(wc -l <<< "$err") -eq 1 ]] || fail "more than one line: $err"
    grep -q 'cannot open a window: no piekarnia-window.so in ' <<< "$err" || fail "message: $err"
    grep -q -- '--headless' <<< "$err" || fail "no hint of --headless: $err"
    ;;
  *) fail "no case $case_name" ;;
esac
echo "ok"
