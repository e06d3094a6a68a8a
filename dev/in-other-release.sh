#!/usr/bin/env bash
# Runs a command of this checkout inside a fresh minimal system of the other
# Debian release (Debian 13 on Debian 12, Debian 12 on Debian 13), made with
# debootstrap from the mirror this machine's apt is set up with.
# Usage: dev/in-other-release.sh COMMAND...   (as root; e.g. bash dev/test.sh)
# The system is kept in MOQ_CHROOT_CACHE (default /var/cache/moq/chroot), so a
# rerun installs only what changed; the checkout is copied in afresh each time.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "in-other-release: needs root (debootstrap, chroot)" >&2; exit 1; }

. /etc/os-release
case "${VERSION_CODENAME:-}" in
bookworm) other=trixie ;;
trixie) other=bookworm ;;
*) echo "in-other-release: this is neither Debian 12 nor 13 (${PRETTY_NAME:-?})" >&2; exit 1 ;;
esac

# The Debian mirror apt already uses here, in either sources format.
mirror=$( (grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}'
    grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list | awk '{print $2}') |
    grep -E '/debian/?$' | head -n1) || true
mirror=${mirror:-http://deb.debian.org/debian}

bash dev/deps.sh debootstrap util-linux
root=${MOQ_CHROOT_CACHE:-/var/cache/moq/chroot}/$other
if [ ! -e "$root/.moq-complete" ]; then
    echo "in-other-release: debootstrap --variant=minbase $other from $mirror"
    rm -rf "$root"
    mkdir -p "$root"
    debootstrap --variant=minbase "$other" "$root" "$mirror" >"$root.log" 2>&1 ||
        { tail -n 20 "$root.log" >&2; exit 1; }
    touch "$root/.moq-complete"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# A copy of what this checkout tracks (and any new file not ignored), with its
# history, so the tests that clone it work as they do here. Outside CI the
# copy's build folders are kept, so a rerun builds only what changed.
work=$root/root/$(basename "$PWD")
if [ -n "${CI:-}" ] || ! git -C "$work" rev-parse --git-dir >/dev/null 2>&1; then
    rm -rf "$work"
    git clone -q --no-local "$PWD" "$work"
else
    git -C "$work" fetch -q "$PWD" HEAD
    git -C "$work" reset -q --hard FETCH_HEAD
    git -C "$work" clean -fdq
fi
git ls-files -z -co --exclude-standard | tar --null -T - -cf - | tar -C "$work" -xf -

# In CI the copy is left behind by every run and in a new folder each time,
# so it goes when the command ends; elsewhere it is kept for the next rerun.
if [ -n "${CI:-}" ]; then
    trap 'rm -rf "$work"' EXIT
    runner=
else
    runner=exec
fi

# Mounts live in a mount namespace of their own and go with it.
$runner unshare --mount --propagation private -- bash -c '
    set -e
    root=$1 work=$2; shift 2
    mount -t proc proc "$root/proc"
    mount -t sysfs sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount -t tmpfs -o mode=755 tmpfs "$root/run"
    exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" ${MOQ_SEED:+MOQ_SEED="$MOQ_SEED"} \
        bash -c "cd \"\$0\" && exec \"\$@\"" "$work" "$@" </dev/null
' in-other-release "$root" "/root/$(basename "$PWD")" "$@"
