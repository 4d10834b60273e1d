# A virtual display of its own for the scripts that need one, sourced by them. start_display
# starts Xvfb on the first free display number from 90 on and exports DISPLAY; with
# --window-manager it also starts openbox, as a user's desktop has one (without one, wine waits on
# every window it hides). stop_display ends both.
start_display() {
    local number=90
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    display_server=$!
    export DISPLAY=":$number"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
    display_manager=
    if [ "${1:-}" = --window-manager ]; then
        openbox --sm-disable >/dev/null 2>&1 &
        display_manager=$!
        for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
        sleep 1  # it announces itself before it is ready to take the first windows
    fi
}

stop_display() {
    if [ -n "${display_manager:-}" ]; then kill "$display_manager" >/dev/null 2>&1 || true; fi
    if [ -n "${display_server:-}" ]; then kill "$display_server" >/dev/null 2>&1 || true; fi
    wait 2>/dev/null || true
}
