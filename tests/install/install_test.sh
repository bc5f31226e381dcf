#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the tree (binary, data, settings
# template, desktop entry, metainfo, icons, man page), then runs the installed game
# headless from an unrelated directory with a fresh HOME: the settings must be made
# in ~/.config/piekarnia from the template, kept there, and nothing written anywhere
# else.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
prefix="$tmp/prefix"
app=org.piekarnia.Piekarnia

for f in bin/piekarnia share/piekarnia/dane.dan share/applications/$app.desktop \
         share/metainfo/$app.metainfo.xml share/man/man6/piekarnia.6.gz; do
  [[ -f "$prefix/$f" ]] || fail "missing $f"
done
[[ -x "$prefix/bin/piekarnia" ]] || fail "bin/piekarnia is not executable"
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/piekarnia.png"
  [[ -f "$icon" ]] || fail "missing icon $icon"
  # The PNG's IHDR holds the width and the height as 32-bit big-endian numbers.
  dims="$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')"
  [[ "$dims" == "$(printf '%08x%08x' "$size" "$size")" ]] || fail "$icon is not ${size}x${size}"
done
# The whole generated set, no more and no less.
(cd "$build/dist/piekarnia/dane" && find . -type f | sort) > "$tmp/expected"
(cd "$prefix/share/piekarnia/dane" && find . -type f | sort) > "$tmp/installed"
[[ -s "$tmp/expected" ]] || fail "no generated data in $build/dist"
cmp -s "$tmp/expected" "$tmp/installed" || fail "share/piekarnia/dane differs from the data set"
[[ "$(od -An -c "$prefix/share/piekarnia/dane.dan" | tr -d ' \n')" == '0\r\n0\r\n0\r\n10\r\n' ]] ||
  fail "the settings template is not the default"

desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop entry"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$app.metainfo.xml" >/dev/null ||
  fail "metainfo: $(appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml")"
# What the desktop entry and the metainfo name is in the tree: the command, the icon,
# the desktop id and the binary.
entry="$prefix/share/applications/$app.desktop"
metainfo="$prefix/share/metainfo/$app.metainfo.xml"
field() { sed -n "s/^$1=//p" "$entry"; }
exec_binary="$(field Exec | cut -d' ' -f1)"
[[ -x "$prefix/bin/$exec_binary" ]] || fail "Exec names $exec_binary, not in bin/"
icon="$(field Icon)"
compgen -G "$prefix/share/icons/hicolor/*/apps/$icon.png" >/dev/null ||
  fail "Icon names $icon, not in share/icons/hicolor"
tag() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo"; }
[[ "$(tag launchable)" == "$app.desktop" ]] || fail "metainfo launchable: $(tag launchable)"
[[ -x "$prefix/bin/$(tag binary)" ]] || fail "metainfo binary $(tag binary) not in bin/"
[[ "$(tag icon)" == "$icon" ]] || fail "metainfo icon $(tag icon), desktop entry $icon"
[[ "$(tag id)" == "$app" ]] || fail "metainfo id: $(tag id)"

# Every option the program knows is in its man page.
gzip -dc "$prefix/share/man/man6/piekarnia.6.gz" | sed 's/\\-/-/g' > "$tmp/man"
for option in $("$prefix/bin/piekarnia" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "^\.B[IR]* $option\( \|$\)" "$tmp/man" || fail "the man page lacks $option"
done

# The installed game, run from elsewhere with a fresh home.
mkdir "$tmp/elsewhere" "$tmp/home"
run() {
  (cd "$tmp/elsewhere" &&
   env -u XDG_CONFIG_HOME -u XDG_PICTURES_DIR HOME="$tmp/home" SDL_AUDIODRIVER=dummy \
     "$prefix/bin/piekarnia" --headless --seed 1 \
     --script "$source/tests/replays/scripts/menu_quit.txt" --trace "$tmp/$1.jsonl")
}
first_settings() { grep -m1 '"ev":"settings"' "$tmp/$1.jsonl" | grep -o '"values":\[[0-9,]*\]'; }

run first || fail "the installed game ended with status $?"
settings="$tmp/home/.config/piekarnia/dane.dan"
[[ -f "$settings" ]] || fail "no $settings after the first run"
[[ "$(first_settings first)" == '"values":[0,0,0,10]' ]] || fail "first run: $(first_settings first)"
# menu_quit.txt turns the volume one step up: that is kept in the home, not the share.
[[ "$(od -An -c "$prefix/share/piekarnia/dane.dan" | tr -d ' \n')" == '0\r\n0\r\n0\r\n10\r\n' ]] ||
  fail "the settings template was changed"
[[ -z "$(ls -A "$tmp/elsewhere")" ]] || fail "files written in the current directory: $(ls -A "$tmp/elsewhere")"
run second || fail "second run ended with status $?"
[[ "$(first_settings second)" == '"values":[0,1,0,32]' ]] ||
  fail "second run did not read the kept settings: $(first_settings second)"
echo "install tree and fresh-home runs: ok"
