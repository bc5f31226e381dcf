#!/usr/bin/env bash
# Installs the Debian package on a clean Debian 12 and plays it there: a minimal
# bookworm root made with debootstrap, the package installed with apt (which brings
# its dependencies by name), then as root and as a new user with a fresh home:
# --version, --help, headless replays whose traces must equal the build tree's, the
# settings made in ~/.config/piekarnia, the man page, a window under Xvfb with and
# without --no-sound (no sound device in the root), the desktop entry's command, and
# the package removed without leaving its files. Needs root, the network to Debian's
# archive, and a few minutes; not part of ./test.
# Usage: tests/install/clean_debian.sh [BUILD_DIR] [--keep]
#   BUILD_DIR  a configured and built release build (default: build)
#   --keep     leave the root (its path is printed) instead of removing it
set -euo pipefail
root_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root_dir/build"
keep=0
for arg in "$@"; do
  case "$arg" in
    --keep) keep=1 ;;
    *) build="$(cd "$arg" && pwd)" ;;
  esac
done
[[ $(id -u) -eq 0 ]] || { echo "clean_debian.sh: needs root (debootstrap, chroot)" >&2; exit 1; }
"$root_dir/scripts/install-missing.sh" -p debootstrap

work="$(mktemp -d /tmp/piekarnia-clean-debian.XXXXXX)"
chroot_dir="$work/root"
# Every mount inside the root (ours of /proc, and any that a failed debootstrap left)
# is undone before the root is removed; with one still there the root is left alone.
mounts_inside() { awk -v d="$chroot_dir/" 'index($2, d) == 1 {print $2}' /proc/mounts | sort -r; }
cleanup() {
  for m in $(mounts_inside); do umount "$m" || true; done
  if [[ -n "$(mounts_inside)" ]]; then
    echo "still mounted: $(mounts_inside | tr '\n' ' '); $work left in place" >&2
  elif [[ $keep -eq 1 ]]; then
    echo "the root is kept in $chroot_dir"
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT

echo "== the package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb="$(echo "$work"/out/*.deb)"
version="$("$build/piekarnia" --version)"

# The build tree's traces of the replays, each from the default settings: the scripts
# that start from other settings (a "# dane.dan:" header) are left out.
echo "== the build tree's replays"
mkdir -p "$work/share/scripts" "$work/share/expected"
for script in "$root_dir"/tests/replays/scripts/*.txt; do
  name="$(basename "$script" .txt)"
  grep -q '^# dane.dan:' "$script" && continue
  cp "$script" "$work/share/scripts/"
  options="$(sed -n 's/^# options: //p' "$script")"
  echo "$options" > "$work/share/scripts/$name.options"
  rm -rf "$work/run" && cp -r "$build/dist/piekarnia" "$work/run"
  status=0
  # shellcheck disable=SC2086  # the options are words
  "$build/piekarnia" --headless --dir "$work/run" --seed 1 $options --script "$script" \
    --trace "$work/share/expected/$name.jsonl" || status=$?
  echo "$status" > "$work/share/expected/$name.status"
done
echo "$version" > "$work/share/version"

echo "== debootstrap bookworm (minbase) into $chroot_dir"
debootstrap --variant=minbase bookworm "$chroot_dir" http://deb.debian.org/debian \
  >"$work/debootstrap.log" 2>&1 || { tail -20 "$work/debootstrap.log"; exit 1; }
mount -t proc proc "$chroot_dir/proc"
cp "$deb" "$chroot_dir/tmp/"
cp -r "$work/share" "$chroot_dir/tmp/check"

echo "== apt-get install ./$(basename "$deb")"
in_root() { chroot "$chroot_dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root DEBIAN_FRONTEND=noninteractive /bin/bash -c "$1"; }
in_root "apt-get update -q && apt-get install -y -q /tmp/$(basename "$deb")" \
  >"$work/apt.log" 2>&1 || { tail -30 "$work/apt.log"; exit 1; }
in_root "apt-get install -y -q --no-install-recommends xvfb xauth man-db" \
  >>"$work/apt.log" 2>&1 || { tail -30 "$work/apt.log"; exit 1; }

# The checks, run inside as root and as a new user; each prints "FAIL: ..." lines.
cat > "$chroot_dir/tmp/check/run.sh" <<'EOF'
#!/bin/bash
set -u
check=/tmp/check
who="$(id -un)"
failed=0
fail() { echo "FAIL ($who): $*"; failed=1; }
cd "$(mktemp -d)"
here="$PWD"

[[ "$(piekarnia --version)" == "$(cat $check/version)" ]] || fail "--version: $(piekarnia --version)"
piekarnia --help > help.txt || fail "--help: status $?"
grep -q -- '--headless' help.txt || fail "--help names no --headless"
rm help.txt

# Every replay from a fresh home: the build tree's status and trace, nothing on stderr.
for script in $check/scripts/*.txt; do
  name="$(basename "$script" .txt)"
  home="$(mktemp -d)"
  status=0
  HOME="$home" piekarnia --headless --seed 1 $(cat "$check/scripts/$name.options") \
    --script "$script" --trace "$home/trace.jsonl" 2> "$home/err" || status=$?
  [[ $status -eq $(cat "$check/expected/$name.status") ]] || fail "$name: status $status"
  cmp -s "$home/trace.jsonl" "$check/expected/$name.jsonl" ||
    fail "$name: the trace differs from the build tree's at line $(cmp "$home/trace.jsonl" "$check/expected/$name.jsonl" | sed -n 's/.* line //p')"
  [[ ! -s "$home/err" ]] || fail "$name wrote: $(cat "$home/err")"
  [[ -f "$home/.config/piekarnia/dane.dan" ]] || fail "$name: no ~/.config/piekarnia/dane.dan"
  rm -rf "$home"
done
# The player's own home gets the settings.
piekarnia --headless --seed 1 --script $check/scripts/menu_quit.txt || fail "menu_quit in ~: status $?"
[[ -f "$HOME/.config/piekarnia/dane.dan" ]] || fail "no $HOME/.config/piekarnia/dane.dan"
[[ -z "$(ls -A "$here")" ]] || fail "files written in the current directory: $(ls -A "$here")"

man_err="$(MANWIDTH=80 man --warnings piekarnia 2>&1 >/dev/null)"
[[ -z "$man_err" ]] || fail "man: $man_err"
MANWIDTH=80 man piekarnia 2>/dev/null | grep -q 'piekarnia - a baker' || fail "man piekarnia"

# A window: the run limit's status 3 and at most one line on stderr (there is no
# sound device here; --no-sound leaves the game without a card).
for options in "" "--no-sound"; do
  status=0
  xvfb-run -a piekarnia --max-ticks 40 $options > out 2> err || status=$?
  [[ $status -eq 3 ]] || fail "window $options: status $status: $(cat err)"
  [[ ! -s out && $(wc -l < err) -le 1 ]] || fail "window $options said: $(cat out err)"
  echo "window ${options:-(sound on)}: status $status, stderr: $(cat err)"
done
# The desktop entry's command, as the menu starts it.
command="$(sed -n 's/^Exec=//p' /usr/share/applications/org.piekarnia.Piekarnia.desktop)"
status=0
xvfb-run -a $command --max-ticks 40 2> err || status=$?
[[ $status -eq 3 ]] || fail "Exec=$command: status $status: $(cat err)"
rm -f out err
[[ $failed -eq 0 ]] && echo "all checks passed as $who"
exit $failed
EOF
chmod +x "$chroot_dir/tmp/check/run.sh"

failed=0
echo "== as root"
in_root /tmp/check/run.sh || failed=1
echo "== as a new user"
in_root "useradd -m -s /bin/bash gracz && su - gracz -c /tmp/check/run.sh" || failed=1

echo "== apt-get purge piekarnia"
files="$(in_root "dpkg -L piekarnia" | while read -r f; do
  [[ -f "$chroot_dir$f" ]] && echo "$f"; done)"
in_root "apt-get purge -y -q piekarnia" >>"$work/apt.log" 2>&1 || failed=1
for f in $files; do
  [[ ! -e "$chroot_dir$f" ]] || { echo "FAIL: $f left after purge"; failed=1; }
done

if [[ $failed -eq 0 ]]; then echo "clean Debian 12: ok"; else echo "clean Debian 12: FAILED"; fi
exit $failed
