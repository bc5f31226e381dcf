#!/usr/bin/env bash
# Makes the Debian package of the build (cpack -G DEB into a temporary directory) and
# checks it: it holds exactly the files of cmake --install under /usr; its Depends
# names the package of every shared library that its programs and its module need;
# lintian finds no error or warning other than the ones listed below.
# Usage: deb_test.sh BUILD_DIR
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" > "$tmp/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$tmp/cpack.log")"
debs=("$tmp"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "cpack made ${#debs[@]} packages"
deb="${debs[0]}"

# The same files as the install, no more and no less.
cmake --install "$build" --prefix "$tmp/tree/usr" >/dev/null
dpkg-deb -x "$deb" "$tmp/deb"
(cd "$tmp/tree" && find . -type f | sort) > "$tmp/installed"
(cd "$tmp/deb" && find . -type f | sort) > "$tmp/packaged"
diff "$tmp/installed" "$tmp/packaged" > "$tmp/files.diff" ||
  fail "package and install differ (< install, > package): $(head -20 "$tmp/files.diff")"

[[ "$(dpkg-deb -f "$deb" Architecture)" == "$(dpkg --print-architecture)" ]] ||
  fail "Architecture: $(dpkg-deb -f "$deb" Architecture)"
[[ "$(dpkg-deb -f "$deb" Section)" == games ]] || fail "Section: $(dpkg-deb -f "$deb" Section)"

# Every library a packaged ELF file needs comes from a package in Depends.
depends=" $(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/[,|]/ /g') "
elf_files=0
while read -r file; do
  [[ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" == 177ELF ]] || continue
  elf_files=$((elf_files + 1))
  for soname in $(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path="$(ldconfig -p | awk -v s="$soname" '$1 == s && /x86-64|64bit/ {print $NF; exit}')"
    [[ -n "$path" ]] || path="$(ldconfig -p | awk -v s="$soname" '$1 == s {print $NF; exit}')"
    [[ -n "$path" ]] || fail "${file#"$tmp"/deb} needs $soname, not found on this machine"
    owner="$(dpkg -S "$(readlink -f "$path")" 2>/dev/null || dpkg -S "$path" 2>/dev/null)" ||
      fail "no package holds $path"
    owner="${owner%%:*}"
    [[ "$depends" == *" $owner "* ]] ||
      fail "${file#"$tmp"/deb} needs $soname of $owner; Depends:$depends"
  done
done < <(find "$tmp/deb" -type f)
# The program and its window module.
[[ $elf_files -ge 2 ]] || fail "$elf_files ELF files in the package"

# Known and left on purpose (README.md, "Installing"): no copyright file and no
# changelog (both wait for the project's licence and maintainer), the contact
# address, the binary in /usr/bin rather than /usr/games (on root's and sudo's PATH
# too), and CPack's ldconfig call for the module under /usr/lib.
known=no-copyright-file,no-changelog,bogus-mail-host
known+=,package-section-games-but-contains-no-game,maintscript-calls-ldconfig
lintian --suppress-tags "$known" --fail-on error,warning "$deb" > "$tmp/lintian" 2>&1 ||
  fail "lintian: $(cat "$tmp/lintian")"
echo "Debian package: ok"
