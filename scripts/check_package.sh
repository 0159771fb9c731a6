#!/usr/bin/env bash
# Installs a built Debian package on this machine with apt, runs the installed
# programs, removes the package again and checks that nothing of it is left.
#   scripts/check_package.sh build/kolvane_0.1.0_amd64.deb
# Needs root (or sudo) and a machine where the package may be installed for a
# moment: it replaces any installed kolvane package.
set -euo pipefail

deb=$(realpath "${1:?usage: scripts/check_package.sh PACKAGE.deb}")
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
files=$(dpkg -L kolvane | while read -r f; do [ -f "$f" ] && echo "$f"; done)

printf '1\n00:00:01,000 --> 00:00:02,000\nInstalled\n' >"$work/in.srt"
kolvane-cli convert "$work/in.srt" "$work/out.ass"
grep -q 'Installed' "$work/out.ass"
kolvane --version
man -w kolvane kolvane-cli >/dev/null
KOLVANE_USER_DIR="$work/user" KOLVANE_STARTUP_TIMING=1 QT_QPA_PLATFORM=xcb \
    timeout 60 xvfb-run -a kolvane | grep 'first frame after'

as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kolvane >/dev/null
left=""
for f in $files /usr/share/kolvane /usr/share/doc/kolvane; do
    if [ -e "$f" ]; then left="$left $f"; fi
done
if [ -n "$left" ]; then
    echo "left behind after apt remove:$left" >&2
    exit 1
fi
echo "installed, ran and removed cleanly"
