# Sourced by scripts/run: the steps that an example's visit.sh plays on the unattended display.

# Without one, windows have no title bar.
start_window_manager() {
    openbox >/dev/null 2>&1 </dev/null &
    display_processes+=($!)
}

# Waits for the window with that title; the steps below then act on it.
goes_to() {
    visited_window=$(timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
    [[ -n $visited_window ]] || { echo "No window called $1 came up" >&2; exit 1; }
    sleep 2 # a window's first display drops the keys typed ahead
}

types() { xdotool type --delay 40 "$1"; }
presses() { xdotool key --delay 150 "$@"; }

# At a pixel of the window.
clicks() {
    xdotool mousemove --window "$visited_window" "$1" "$2" sleep 0.2 click 1 sleep 0.4
}

drags() {
    xdotool mousemove --window "$visited_window" "$1" "$2" sleep 0.2 mousedown 1 sleep 0.2 \
        mousemove --window "$visited_window" "$3" "$4" sleep 0.2 mouseup 1 sleep 0.4
}

sizes_window() { xdotool windowsize "$visited_window" "$1" "$2" sleep 1; }

takes_screenshot() {
    sleep 1
    import -screen -frame -window "$visited_window" "$screenshot_file"
}
