#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing; with --all, the optional ones too.
set -euo pipefail

list="$(dirname "$(readlink -f "$0")")/../packages.txt"

say() { echo "setup: $*" >&2; }
fail() { say "$@"; exit 1; }

case "$*" in
    "") section='/^\[optional\]/Q' ;;
    --all) section='/^\[optional\]/d' ;;
    *) fail "unknown option '$*'; the only one is --all" ;;
esac

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    say "this system has no apt; going on as if it had the equivalents of packages.txt"
    exit 0
fi

missing=()
while read -r package; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done < <(sed -e "$section" -e '/^#/d' -e '/^$/d' "$list")
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
fi

apt_get() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=120 "$@" >&2 </dev/null
}

say "installing${as_root[*]:+, through sudo}: ${missing[*]}"
# One unreachable source need not stop us; the install says so if a package cannot be had.
apt_get update || say "could not refresh every package list"
apt_get install -y --no-install-recommends "${missing[@]}" || fail "could not install: ${missing[*]}"
