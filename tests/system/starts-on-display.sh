#!/bin/sh
# SPDX-License-Identifier: MIT
# The real program on a display of its own, given arguments it ignores: it
# stays running and shows the calendar window. On a server with no other
# client this also catches a start that races the server's reset.
# Usage: starts-on-display.sh PROGRAM (under xvfb-run).
program=$1
"$program" --help -x 2>/dev/null &
pid=$!
# Clients of the server, counted without becoming one: a look that connected
# and left before the program had connected would reset the server under it.
number=${DISPLAY#*:}
number=${number%%.*}
clients() {
    awk -v path="/tmp/.X11-unix/X$number" '$6 == "03" && ($8 == path || $8 == "@" path)' \
        /proc/net/unix | wc -l
}
# Polled for up to 90 s: the limit only bounds a failure, and must hold for
# the sanitizer build on a machine busy with other builds.
deadline=$(($(date +%s) + 90))
while [ "$(date +%s)" -le "$deadline" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        echo "moq ended with status $? instead of showing its window"
        exit 1
    fi
    if [ "$(clients)" -gt 0 ] && xwininfo -name "MOQ-ポムリ-" >/dev/null 2>&1; then
        kill "$pid"
        exit 0
    fi
    sleep 0.1
done
kill "$pid"
echo "no window MOQ-ポムリ- within 90 s"
exit 1
