#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds MOQ's Debian package, installs it with apt into a fresh Debian 12
# system made by debootstrap, starts it there from its desktop entry under
# Xvfb and takes a screenshot. Needs root and Debian's archive; takes minutes,
# so CI does not run it.
#
# Usage: scripts/check-deb-in-debian12.sh [SCREENSHOT.png]
#   MOQ_DEB=path.deb      use this package instead of building one
#   MOQ_DEB_BUILD=folder  where to build it (default build-deb/)
#   MOQ_CHROOT=folder     where the new system goes (default /var/tmp/moq-debian12)
#   MOQ_KEEP_CHROOT=1     leave the new system there afterwards
#   DEBIAN_MIRROR=url     mirror for debootstrap (default: its own)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
shot=$(realpath -m "${1:-moq-debian12.png}")
root=$(realpath -m "${MOQ_CHROOT:-/var/tmp/moq-debian12}")
marker=.moq-debian12-chroot

step() { printf '\n== %s\n' "$*"; }
fail() {
    printf 'FAILED: %s\n' "$*" >&2
    exit 1
}

trap 'echo "FAILED: line $LINENO: $BASH_COMMAND" >&2' ERR

[ "$(id -u)" -eq 0 ] || fail "run as root: debootstrap and chroot need it"
case "$root" in
/ | /usr | /usr/* | /etc | /etc/* | /home | /root | /tmp | /var | /var/tmp) fail "refusing MOQ_CHROOT=$root" ;;
esac

mounted_below() { grep -q " $root/" /proc/mounts; }

# Processes whose root is the new system, such as an Xvfb still shutting down.
inside() {
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && echo "${p#/proc/}"
    done
    return 0
}

unmount_all() {
    local tries=0
    while [ -n "$(inside)" ] && [ $tries -lt 20 ]; do
        tries=$((tries + 1))
        sleep 0.5
    done
    for m in sys dev/pts dev proc; do
        if mountpoint -q "$root/$m"; then
            umount "$root/$m" || umount --lazy "$root/$m"
        fi
    done
}

cleanup() {
    local status=$?
    unmount_all
    # A failed run keeps the system for a look inside. Never delete while the
    # host's /dev or /proc is bound inside.
    if [ $status -eq 0 ] && [ "${MOQ_KEEP_CHROOT:-0}" != 1 ] && [ -e "$root/$marker" ] &&
        ! mounted_below; then
        rm -rf --one-file-system "$root"
    fi
}

if [ -z "${MOQ_DEB:-}" ]; then
    step "Building the package"
    build=$(realpath -m "${MOQ_DEB_BUILD:-$repo/build-deb}")
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DBUILD_TESTING=OFF
    cmake --build "$build" -j"$(nproc)"
    rm -f "$build"/moq_*.deb
    (cd "$build" && cpack -G DEB)
    debs=("$build"/moq_*.deb)
    MOQ_DEB=${debs[0]}
fi
MOQ_DEB=$(realpath "$MOQ_DEB")
[ -f "$MOQ_DEB" ] || fail "no package at $MOQ_DEB"
echo "package: $MOQ_DEB"

if ! command -v debootstrap >/dev/null; then
    step "Installing debootstrap"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap </dev/null
fi

step "Making a clean Debian 12 system in $root"
if [ -e "$root" ]; then
    mounted_below && fail "$root still has mounts below it"
    [ -e "$root/$marker" ] || fail "$root exists and was not made by this script"
    rm -rf --one-file-system "$root"
fi
mkdir -p "$root"
touch "$root/$marker"
trap cleanup EXIT
# shellcheck disable=SC2086 # the mirror is one word or none
debootstrap --variant=minbase bookworm "$root" ${DEBIAN_MIRROR:-}

mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t sysfs sysfs "$root/sys"
# No services start inside.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@" </dev/null
}

step "Installing the package with apt (its dependencies only, no recommends)"
deb_name=$(basename "$MOQ_DEB")
cp "$MOQ_DEB" "$root/tmp/$deb_name"
in_root apt-get update -q
in_root apt-get install -y -q --no-install-recommends "/tmp/$deb_name"

step "Checking that the program and the xcb plugin find all their libraries"
# Debian 12 ships the xcb plugin in libqt6gui6.
xcb=$(cd "$root" && find usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' | head -n 1)
[ -n "$xcb" ] || fail "no xcb platform plugin installed"
xcb=/$xcb
for lib in /usr/bin/moq "$xcb"; do
    if in_root ldd "$lib" | grep 'not found'; then
        fail "$lib lacks libraries"
    fi
    echo "ok: $lib"
done
in_root fc-list :lang=ja family | sort -u

step "Installing Xvfb, a window manager and screenshot tools (not needed by MOQ)"
in_root apt-get install -y -q --no-install-recommends xvfb xauth openbox imagemagick xdotool

step "Starting MOQ from its desktop entry"
entry="$root/usr/share/applications/moq.desktop"
[ -f "$entry" ] || fail "no desktop entry installed"
# Field codes such as %f take no part in a start without files.
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1 | sed 's/ *%[fFuUick]//g')
[ -n "$exec_line" ] || fail "no Exec= line in $entry"
echo "Exec=$exec_line"

cat >"$root/tmp/start-from-desktop-entry.sh" <<EOF
#!/bin/sh
set -eu
openbox &
wm=\$!
sleep 2
$exec_line &
app=\$!
tries=0
until xdotool search --name '^MOQ-' >/dev/null 2>&1; do
    tries=\$((tries + 1))
    [ \$tries -le 60 ] || { echo "no MOQ window appeared"; exit 1; }
    sleep 0.5
done
# The calendar frame shows one tick after start.
sleep 3
kill -0 \$app || { echo "MOQ ended by itself"; exit 1; }
for w in \$(xdotool search --name '^MOQ-'); do
    echo "window: \$(xdotool getwindowname \$w)"
done
import -window root /tmp/moq-debian12-screen.png
kill \$app \$wm
# Cut the window out of the black screen.
convert /tmp/moq-debian12-screen.png -trim +repage /tmp/moq-debian12.png
EOF
in_root xvfb-run -a -s "-screen 0 1280x1024x24" sh /tmp/start-from-desktop-entry.sh

mkdir -p "$(dirname "$shot")"
cp "$root/tmp/moq-debian12.png" "$shot"

step "Result"
# shellcheck disable=SC2016 # dpkg-query's own fields
in_root dpkg-query -W -f='${Package} ${Version}\n' moq libqt6core6 libqt6widgets6 \
    qt6-qpa-plugins qt6-translations-l10n fonts-monapo
echo "screenshot: $shot"
echo "PASSED: installed with apt on a clean Debian 12 and started from moq.desktop"
