#!/usr/bin/env bash
# Regenerates the pictures in docs/: the real dialog program under Wine on a
# virtual X display, and the message window and icon bar that skincolor-cli
# makes from the sample skin for two color pairs, scaled up three times with
# nearest-neighbour sampling and with the key color made transparent, and
# the page (skincolor.html) in headless Chromium.
# Installs what is missing first (as root): the build and Wine, Xvfb,
# ImageMagick, the X utilities and Wine's fonts (for the Marlett font),
# emscripten and Chromium.
#
#   scripts/docs.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
. scripts/logged_step.sh

scripts/setup.sh
picture_packages=(xvfb imagemagick x11-utils fonts-wine)
missing=()
for p in "${picture_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    [ "$(id -u)" -eq 0 ] || { echo "docs: install as root: ${missing[*]}" >&2; exit 1; }
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
convert=/usr/bin/convert
import=/usr/bin/import

# Only the two programs: skincolor-cli of the sample preset, the dialog
# program of the release preset.
echo "docs: building skincolor-cli and skincolor.exe (log: build/docs-build.log)"
build_programs() {
    cmake --preset sample && cmake --build --preset sample -j "$(nproc)" &&
        cmake --preset release && cmake --build --preset release --target skincolor -j "$(nproc)"
}
logged_step build/docs-build.log build_programs

work=$(mktemp -d)
xvfb_pid= dialog_pid=
export WINEPREFIX=$root/build/docs-wineprefix WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=;mshtml="
cleanup() {
    [ -n "$dialog_pid" ] && kill "$dialog_pid" 2>/dev/null
    [ -d "$WINEPREFIX" ] && wineserver -k >/dev/null 2>&1
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# PNG files without time stamps, so that a rerun changes only what changed.
to_png() { # bitmap, picture
    "$convert" "$1" -transparent '#FF00FF' -filter point -resize 300% \
        -define png:exclude-chunks=date,time -strip "$2"
}

echo "docs: generating two skins from examples/sample-skin"
mkdir -p "$work/skin" docs
cp examples/sample-skin/message-base.bmp examples/sample-skin/icons.bmp "$work/skin/"
printf 'Ocean: 40,110,220 240,170,30\nEmber: 178,34,34 72,72,80\n' >"$work/pack.txt"
build/sample/skincolor/cli/skincolor-cli --batch "$work/pack.txt" --skin "$work/skin" >/dev/null
for title in Ocean Ember; do
    lower=$(printf '%s' "$title" | tr 'A-Z' 'a-z')
    to_png "$work/skin/message-window-$title.bmp" "docs/$lower-message-window.png"
    to_png "$work/skin/icons-$title.bmp" "docs/$lower-icons.png"
done

echo "docs: taking the dialog's picture under Wine"
# A Wine prefix of its own that draws with the X11 driver, and draws the
# window's frame itself (there is no window manager on the virtual display).
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 640x400x24 -nolisten tcp -br >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
wine_quietly() { timeout 120 "$@" </dev/null >>"$work/wine.log" 2>&1; }
if [ ! -d "$WINEPREFIX" ]; then
    wine_quietly wineboot -i
    wine_quietly wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d x11 /f
    wine_quietly wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
    wine_quietly wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f
    wine_quietly wineserver -k
    wine_quietly wineserver -w
fi
# The caption's close box is the letter "r" of the Marlett symbol font; this
# Wine does not look into fonts-wine's folder by itself, so the prefix gets
# the font in its own Fonts folder, or the box would show a plain "r".
cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
wine build/release/build/skincolor/skincolor.exe </dev/null >>"$work/wine.log" 2>&1 &
dialog_pid=$!
geometry=
for _ in $(seq 120); do
    geometry=$(xwininfo -name 'Skin color changer' 2>/dev/null |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF}
             END { if (w > 1) printf "%dx%d+%d+%d", w, h, x, y }') || true
    [ -n "$geometry" ] && break
    sleep 0.5
done
[ -n "$geometry" ] || { echo "docs: the dialog did not appear" >&2; cat "$work/wine.log" >&2; exit 1; }
sleep 2 # let it finish drawing
"$import" -window root "$work/root.png"
"$convert" "$work/root.png" -crop "$geometry" +repage -define png:exclude-chunks=date,time -strip docs/dialog.png

echo "docs: taking the page's picture in headless Chromium"
scripts/web.sh >/dev/null
NODE_PATH=$root/web/node_modules node scripts/page_screenshot.js build/web/skincolor.html docs/page.png docs/pack.png

echo "docs: wrote docs/dialog.png, docs/page.png, docs/pack.png and the message window and icon bar of Ocean and Ember"
