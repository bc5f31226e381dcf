#!/usr/bin/env bash
# Installs the Debian packages of the given lists (one a line, # comments) and the
# ones named with -p that are not installed yet, through sudo when not root.
# Usage: scripts/install-missing.sh [-p PACKAGE]... [LIST]...
set -euo pipefail
missing=()
want() {
  local status
  status=$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$1")
}
while (($#)); do
  if [[ "$1" == -p ]]; then
    want "$2"
    shift 2
    continue
  fi
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    want "$pkg"
  done < "$1"
  shift
done
((${#missing[@]})) || exit 0
echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
