#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's user-guide pictures: each window of a built MOQ on a
# real X server (Xvfb) under openbox, clicked through with xdotool. Uses the
# designed layout (15 twips to a pixel) to find the controls.
#
# Usage: scripts/take-guide-screenshots.sh [PROGRAM] [OUTDIR]
#   PROGRAM  default build/moq;  OUTDIR  default docs/
# Needs xvfb, xauth, openbox, xdotool, x11-utils and imagemagick.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$repo/build/moq}")
out=$(realpath -m "${2:-$repo/docs}")
[ -x "$program" ] || {
    echo "no program at $program: build first" >&2
    exit 1
}
mkdir -p "$out"

if [ -z "${MOQ_GUIDE_INSIDE_X:-}" ]; then
    export MOQ_GUIDE_INSIDE_X=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$out"
fi

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
app=
trap 'kill $app $wm 2>/dev/null || true' EXIT
sleep 1

# Waits for a window whose title matches, prints its id.
window() {
    local id tries=0
    until id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ]; do
        tries=$((tries + 1))
        [ $tries -le 40 ] || {
            echo "no window named $1" >&2
            return 1
        }
        sleep 0.25
    done
    echo "$id"
}

# The window with its frame, cut out of the whole screen.
shoot() {
    local id=$1 name=$2 frame geometry
    frame=$(xwininfo -id "$id" -children | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ "$frame" = "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')" ] && frame=$id
    geometry=$(xwininfo -id "$frame" |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
             /Width:/ {w=$NF} /Height:/ {h=$NF} END {printf "%dx%d+%d+%d", w, h, x, y}')
    import -window root /tmp/moq-guide-screen.png
    convert /tmp/moq-guide-screen.png -crop "$geometry" +repage "$out/$name"
    echo "$out/$name ($geometry)"
}

# Client-area origin of a window, as "X Y".
origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                             END {print x, y}'
}

# Clicks at a point given in twips from the client area's top-left corner,
# below a menu bar MENU pixels high.
click_twips() {
    local id=$1 x=$2 y=$3 ox oy
    read -r ox oy < <(origin "$id")
    xdotool mousemove $((ox + x / 15)) $((oy + MENU + y / 15)) click 1
    sleep 0.4
}

# Clicks at a point in pixels from the client area's top-left corner.
click_px() {
    local id=$1 x=$2 y=$3 ox oy
    read -r ox oy < <(origin "$id")
    xdotool mousemove $((ox + x)) $((oy + y)) click 1
    sleep 0.4
}

"$program" &
app=$!
calendar=$(window '^MOQ-ポムリ-$')
# The calendar frame shows one tick after start.
sleep 2.5
shoot "$calendar" guide-calendar.png

# Menu bar: the designed client area is 4230 twips high, the rest is menu.
MENU=$(($(xwininfo -id "$calendar" | awk '/Height:/ {print $NF}') - 4230 / 15))
# Entries from the left: ファイル, ザビロ/ポムリ, ヘルプ.
menu_x=(20 70 118)

click_px "$calendar" "${menu_x[2]}" $((MENU / 2))
sleep 0.5
# Second entry of the drop-down: バージョン情報.
click_px "$calendar" $((menu_x[2] + 30)) $((MENU + 30))
box=$(window '^バージョン情報$')
sleep 0.5
shoot "$box" guide-version.png
xdotool key Return
sleep 0.5

xdotool windowactivate --sync "$calendar"
xdotool key F1
help=$(window '^MOQ ヘルプ$')
sleep 0.5
shoot "$help" guide-help.png
# openbox closes the focused window on Alt+F4.
xdotool windowactivate --sync "$help"
xdotool key alt+F4
sleep 0.3

click_px "$calendar" "${menu_x[1]}" $((MENU / 2))
converter=$(window '^MOQ-ザビロ-$')
sleep 0.5

# 1976 in List1 (the 45th item, from 2020 down), history on, then 西暦→年号.
click_twips "$converter" 900 1000
xdotool key Home
for _ in $(seq 44); do xdotool key Down; done
sleep 0.3
click_twips "$converter" 2940 2640
click_twips "$converter" 960 2100
sleep 0.3
shoot "$converter" guide-converter.png
