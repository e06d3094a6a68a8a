#!/bin/sh
# Runs a command with openbox managing the display, so windows get frames.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# Polled for up to 90 s: the limit only bounds a failure, and must hold on a
# machine busy with other builds. Openbox names itself (_NET_SUPPORTING_WM_CHECK)
# as soon as it holds the display, but a window mapped before it has read its
# configuration is never managed: it stays unmapped, and can never be given
# the focus (a third of the time on a busy machine). The work area is set
# once that is done.
deadline=$(($(date +%s) + 90))
until xprop -root _NET_WORKAREA 2>/dev/null | grep -q ' = '; do
    if [ "$(date +%s)" -gt "$deadline" ]; then
        echo "openbox did not start within 90 s" >&2
        kill "$wm"
        exit 1
    fi
    sleep 0.05
done
# With XFT_DPI set, the display's resources name that dpi, as a desktop's
# font settings do; set once openbox holds the display.
if [ -n "${XFT_DPI:-}" ]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$XFT_DPI
"
fi
"$@"
status=$?
kill "$wm"
exit "$status"
