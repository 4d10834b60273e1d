#!/usr/bin/env bash
# A virtual display of its own for the scripts and tests that need one. Sourced, it gives
# start_display, which starts Xvfb on the first free display number from ZUR_DISPLAY_BASE (90
# unless set) on and exports DISPLAY; with --window-manager it also starts openbox, as a user's
# desktop has one (without one, wine waits on every window it hides). stop_display ends both.
# Run as a command, it runs one command on such a display and ends the display afterwards.
# Not xvfb-run -a: that picks a number by the lock files before its server starts, so two started
# at once (tests side by side) can take the same one and one fails; it runs no window manager; and
# it cannot keep one display for a session of many commands, as scripts/wine-session does.
# Usage: source scripts/display.sh   or   scripts/display.sh [--window-manager] COMMAND [ARG...]

start_display() {
    local tool
    for tool in Xvfb xprop ${1:+openbox}; do
        command -v "$tool" >/dev/null 2>&1 || {
            echo "No $tool for a virtual display: ./scripts/install-deps (or apt-get install xvfb openbox x11-utils)" >&2
            return 1
        }
    done
    local number=${ZUR_DISPLAY_BASE:-90} tries
    display_server= display_manager=
    for tries in $(seq 20); do
        while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
        Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 </dev/null &
        display_server=$!
        for _ in $(seq 600); do
            [ -e "/tmp/.X11-unix/X$number" ] || ! kill -0 "$display_server" 2>/dev/null && break
            sleep 0.05
        done
        # Another start may have taken the number between the look and the server's lock: the lock
        # file names the server that won, and the one that lost tries the next number.
        if [ "$(tr -d ' \n' <"/tmp/.X$number-lock" 2>/dev/null)" = "$display_server" ] && [ -e "/tmp/.X11-unix/X$number" ]; then
            # Its socket is there before it takes connections, and a client that comes before is
            # refused; a busy machine may take long. It is asked by a client of its own, which
            # without -noreset would start the server anew as the last client to leave, refusing
            # whoever came then.
            for _ in $(seq 600); do
                xprop -display ":$number" -root >/dev/null 2>&1 && break 2
                kill -0 "$display_server" 2>/dev/null || break
                sleep 0.05
            done
        fi
        kill "$display_server" >/dev/null 2>&1 || true
        display_server=
        number=$((number + 1))
    done
    [ -n "$display_server" ] || { echo "Xvfb did not start on any display from ${ZUR_DISPLAY_BASE:-90} on" >&2; return 1; }
    export DISPLAY=":$number"
    if [ "${1:-}" = --window-manager ]; then
        openbox --sm-disable >/dev/null 2>&1 </dev/null &
        display_manager=$!
        # Ready once it lists what it supports, which the toolkits read as they connect: before
        # that, a program takes the display for one without a window manager. A busy machine may
        # take long; a display without one would be no display for what runs on it.
        for tries in $(seq 300); do
            xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
            kill -0 "$display_manager" 2>/dev/null && [ "$tries" -lt 300 ] || {
                echo "openbox did not start on display $DISPLAY" >&2
                stop_display
                return 1
            }
            sleep 0.1
        done
        sleep 1  # and the rest of its start: the work area, which it writes after the list
    fi
}

stop_display() {
    local pid
    for pid in ${display_manager:-} ${display_server:-}; do
        kill "$pid" >/dev/null 2>&1 || true
        kill -CONT "$pid" >/dev/null 2>&1 || true  # a test may have left it stopped, where it would not end
        wait "$pid" 2>/dev/null || true
    done
    display_manager= display_server=
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    case "${1:-}" in
        "" | -h | --help) sed -n '1d; /^#/!q; s/^# \{0,1\}//p' "$0"; [ -n "${1:-}" ]; exit ;;
        --window-manager) manager=--window-manager; shift ;;
        *) manager= ;;
    esac
    trap stop_display EXIT
    start_display $manager
    # The command runs beside this shell, so that a signal to end it reaches it before the display ends.
    "$@" <&0 &
    command=$!
    trap 'kill "$command" 2>/dev/null || true' TERM INT HUP
    status=0
    while kill -0 "$command" 2>/dev/null; do wait "$command" || status=$?; done
    exit $status
fi
