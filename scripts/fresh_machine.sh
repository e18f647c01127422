#!/usr/bin/env bash
# The README's two commands on a fresh Debian 12, as a new user would run
# them: a minimal Debian (debootstrap --variant=minbase bookworm) in FOLDER,
# given this machine's way to the package mirrors (its apt sources and
# settings, its own certificate authorities, its proxy variables), then
# scripts/sample.sh and scripts/test.sh from a fresh clone of this
# repository's HEAD, first as root (which installs everything), then as an
# unprivileged user in a clone of its own, each in the C locale (no LANG at
# all, as on a fresh machine) and again with LC_ALL=C.UTF-8. Not part of
# scripts/test.sh: it downloads a whole system and takes an hour or more.
#
#   scripts/fresh_machine.sh FOLDER        (as root; FOLDER new or empty)
#
# The builds use as many jobs as the CPUs it may run on: `taskset -c 0,1
# scripts/fresh_machine.sh FOLDER` is a machine with two. Each step's output
# is in FOLDER/fresh-logs/; the last lines sum up. FOLDER stays afterwards
# (nothing is mounted in it any more): remove it with rm -rf.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)

if [ $# -ne 1 ]; then
    echo "usage: scripts/fresh_machine.sh FOLDER" >&2
    exit 2
fi
[ "$(id -u)" -eq 0 ] || { echo "fresh: run it as root (debootstrap, chroot, mount)" >&2; exit 2; }
mkdir -p "$1"
target=$(cd "$1" && pwd)
[ -z "$(ls -A "$target")" ] || { echo "fresh: $target is not empty; give a new or empty folder" >&2; exit 2; }
if ! command -v debootstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
fi

# The Debian mirror this machine installs from.
mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -m1 '/debian/*$' || true)
[ -n "$mirror" ] || mirror=$(sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) bookworm .*/\2/p' /etc/apt/sources.list 2>/dev/null | head -n 1)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian

logs=$target/fresh-logs
mkdir -p "$logs"
echo "fresh: debootstrap --variant=minbase bookworm from $mirror (log: $logs/debootstrap.log)"
debootstrap --variant=minbase --include=git bookworm "$target" "$mirror" >"$logs/debootstrap.log" 2>&1 ||
    { tail -n 20 "$logs/debootstrap.log" >&2; exit 1; }

# This machine's way to the mirrors: apt's sources and settings, its own
# certificate authorities (ca-certificates takes them in when it is
# installed) and npm's certificate bundle; proxy variables pass through.
rm -f "$target/etc/apt/sources.list"
for path in /etc/apt/sources.list /etc/apt/sources.list.d /etc/apt/apt.conf.d /etc/apt/trusted.gpg.d \
            /usr/local/share/ca-certificates; do
    [ -e "$path" ] && mkdir -p "$target$(dirname "$path")" && cp -a "$path" "$target$(dirname "$path")/"
done
cp -L /etc/resolv.conf "$target/etc/resolv.conf"
if cafile=$(npm config get cafile 2>/dev/null) && [ -n "$cafile" ] && [ "$cafile" != null ]; then
    echo "cafile=$cafile" >"$target/etc/npmrc"
fi

mounts=(proc sys dev dev/pts dev/shm)
cleanup() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        mountpoint -q "$target/${mounts[i]}" && umount -l "$target/${mounts[i]}"
    done
    return 0
}
trap cleanup EXIT
mount -t proc proc "$target/proc"
mount -t sysfs sys "$target/sys"
mount --bind /dev "$target/dev"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$target/dev/pts"
mount -t tmpfs -o mode=1777 shm "$target/dev/shm"

# A fresh session: no locale, a plain PATH, the proxy variables if any.
in_chroot() { # USER LOCALE COMMAND
    local user=$1 locale=$2 home=/root
    [ "$user" = root ] || home=/home/$user
    local env=(env -i "HOME=$home" "USER=$user" "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"
               "TERM=dumb")
    [ "$locale" = C ] || env+=("LC_ALL=$locale")
    local name
    for name in http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY; do
        [ -n "${!name:-}" ] && env+=("$name=${!name}")
    done
    if [ "$user" = root ]; then
        chroot "$target" "${env[@]}" bash -c "$3"
    else
        chroot "$target" setpriv --reuid="$user" --regid="$user" --init-groups "${env[@]}" bash -c "$3"
    fi
}

# The repository as it is committed, where both users can read it.
commit=$(git -C "$root" rev-parse --short HEAD)
git clone -q --bare "$root" "$target/srv/skintools.git"
chmod -R a+rX "$target/srv/skintools.git"
chroot "$target" useradd --create-home --shell /bin/bash builder

results=()
failed=0
step() { # NAME USER LOCALE COMMAND
    local name=$1 start=$SECONDS rc=0
    echo "fresh: $name (log: $logs/$name.log)"
    in_chroot "$2" "$3" "$4" >"$logs/$name.log" 2>&1 || rc=$?
    local line="$name: $([ "$rc" -eq 0 ] && echo ok || echo "FAILED (exit $rc)") in $((SECONDS - start)) s"
    [ "$rc" -eq 0 ] || { failed=$((failed + 1)); tail -n 30 "$logs/$name.log" | sed 's/^/    /'; }
    echo "fresh: $line"
    results+=("$line")
}
# The bare repository is root's: another user's git takes it as safe only
# when its own settings say so.
clone='cd ~ && git config --global --add safe.directory /srv/skintools.git &&
       git clone -q /srv/skintools.git skintools && cd skintools'
for user in root builder; do
    step "$user-C-sample" "$user" C "$clone && scripts/sample.sh"
    step "$user-C-test" "$user" C "cd ~/skintools && scripts/test.sh"
    step "$user-C.UTF-8-sample" "$user" C.UTF-8 "cd ~/skintools && scripts/sample.sh"
    step "$user-C.UTF-8-test" "$user" C.UTF-8 "cd ~/skintools && scripts/test.sh"
done

echo "fresh: on $(nproc) CPUs, commit $commit:"
printf 'fresh:   %s\n' "${results[@]}"
[ "$failed" -eq 0 ]
