#!/usr/bin/env bash
# The build tree's binary run from an unrelated directory without --dir finds the
# data beside itself (build/game) and writes nothing where it was started; copied
# somewhere without data, it says how to make the data or name it with --dir.
# Usage: build_tree_test.sh BUILD_DIR
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$tmp/elsewhere"
status=0
(cd "$tmp/elsewhere" && "$build/piekarnia" --headless --max-ticks 30 --trace "$tmp/t.jsonl") ||
  status=$?
[[ $status -eq 3 ]] || fail "status $status, not the run limit's 3"
grep -q '"ev":"load","name":"dane/INTRO.ani"' "$tmp/t.jsonl" || fail "the intro was not loaded"
[[ -z "$(ls -A "$tmp/elsewhere")" ]] || fail "files written: $(ls -A "$tmp/elsewhere")"

cp "$build/piekarnia" "$tmp/alone"
status=0
(cd "$tmp/elsewhere" && "$tmp/alone" --headless --max-ticks 30 2> "$tmp/err") || status=$?
[[ $status -eq 1 ]] || fail "without data: status $status"
grep -q -- "--dir DIR" "$tmp/err" || fail "the message does not name --dir: $(cat "$tmp/err")"
echo "build tree binary from elsewhere: ok"
