# Sourced by the walks in tools/xsession: an X display (Xvfb) under a window
# manager (openbox), the program on it, and the verbs the walks are written
# in. A walk sets walk (its name, for messages), size, scale and out, may
# set on_exit (a command run at the end), sources this file and calls
# start_session [PROGRAM ARGUMENTS]. ZYKLOMAT names the program (default
# build/zyklomat). Needs xvfb, openbox, xdotool, x11-utils and imagemagick:
# `./dev xsession` installs them.

program=${ZYKLOMAT:-build/zyklomat}
pids=()
step=0

session_cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if [ -n "${on_exit:-}" ]; then eval "$on_exit"; fi
}
trap session_cleanup EXIT

# The display, the window manager and the program; zpid is the program's.
start_session() {
    [ -x "$program" ] || { echo "$walk: $program not built" >&2; exit 2; }
    mkdir -p "$out"
    # Xvfb picks a display number that no other X server holds.
    rm -f "$out/display" "$out/openbox.txt"
    Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp 5>"$out/display" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
    DISPLAY=:$(head -1 "$out/display")
    export DISPLAY
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    # The window manager, started again should it not come up.
    local attempt wm
    for attempt in 1 2 3; do
        openbox >>"$out/openbox.txt" 2>&1 &
        wm=$!
        pids+=("$wm")
        for _ in $(seq 100); do wm_ready && break; sleep 0.1; done
        sleep 0.5
        if kill -0 "$wm" 2>/dev/null && wm_ready; then break; fi
        echo "$walk: openbox did not come up (attempt $attempt)" >&2
    done
    # Settings of their own: a zoom or colour chosen by one walk does not
    # carry over into the next.
    export XDG_CONFIG_HOME="$out/config"
    QT_SCALE_FACTOR=$scale "$program" "$@" 2>"$out/stderr.txt" &
    zpid=$!
    pids=("$zpid" "${pids[@]}")
}
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; }

shot() {  # shot NAME [WINDOW]: the whole screen, or one window with its frame
    step=$((step + 1))
    local file
    file=$(printf '%s/%02d-%s.png' "$out" "$step" "$1")
    if [ -n "${2:-}" ]; then import -window "$2" -frame "$file"; else import -window root "$file"; fi
    echo "screenshot $file"
}

winshot() {  # winshot ID NAME: the window alone, raised, frame excluded
    step=$((step + 1))
    local file
    file=$(printf '%s/%02d-%s.png' "$out" "$step" "$2")
    xdotool windowraise "$1"
    sleep 0.5
    import -window "$1" "$file"
    echo "screenshot $file"
}

window() {  # window TITLE: the id of the visible window with exactly this title
    local id="" i
    for i in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1) || true
        [ -n "$id" ] && break
        sleep 0.2
    done
    if [ -z "$id" ]; then
        echo "$walk: no window \"$1\"" >&2
        shot "missing-window"
        exit 1
    fi
    echo "$id"
}

frame() {  # frame ID LABEL: client and frame as the window manager has them
    local id=$1 ax ay w h ext l r t b
    ax=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    ay=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
    h=$(xwininfo -id "$id" | awk '/Height:/ {print $2}')
    ext=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
    IFS=', ' read -r l r t b <<<"${ext:-0, 0, 0, 0}"
    echo "frame $2: client ${w}x${h} at $ax,$ay; _NET_FRAME_EXTENTS (left, right, top, bottom) = ${ext:-none};" \
        "frame $((w + l + r))x$((h + t + b)) at $((ax - l)),$((ay - t))"
}

titles() {  # titles ID LABEL
    echo "title $2: $(xprop -id "$1" WM_NAME | sed 's/^WM_NAME//') / $(xprop -id "$1" _NET_WM_NAME | sed 's/^_NET_WM_NAME//')"
}

answer() {  # answer TITLE TEXT: types TEXT into the input box TITLE
    local id
    id=$(window "$1")
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool type --delay 30 "$2"
    xdotool key Return
    sleep 0.4
}

press() {  # press TITLE KEY: answers a message box by a key
    local id
    id=$(window "$1")
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool key "$2"
    sleep 0.4
}

# The main window, once the window manager has framed it.
main_window() {
    main=$(window PermakonForm1)
    for _ in $(seq 100); do xprop -id "$main" _NET_FRAME_EXTENTS | grep -q = && break; sleep 0.1; done
    sleep 1
}
focusmain() {
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    sleep 0.3
}

# Where a point of the main window's design area is in the window: below
# the menu bar (about 19 pixels at scale 1), everything times the scale.
menubar=${MENUBAR:-19}
point() {  # point X Y: "x y" in the main window
    awk -v x="$1" -v y="$2" -v m="$menubar" -v s="$scale" 'BEGIN {printf "%d %d", x * s, (y + m) * s}'
}
at() {  # at X Y [BUTTON]: clicks there (design pixels)
    local xy
    read -ra xy <<<"$(point "$1" "$2")"
    xdotool mousemove --window "$main" "${xy[0]}" "${xy[1]}" click "${3:-1}"
    sleep 0.4
}
# The design area scrolls on small screens (and Tab scrolls it to the
# focus): the wheel over a strip of free background takes it to the top.
home() {
    local xy
    read -ra xy <<<"$(point 430 300)"
    xdotool mousemove --window "$main" "${xy[0]}" "${xy[1]}" click --repeat 15 --delay 20 4
    sleep 0.3
}
item() { home; at 60 $((69 + 16 * $1)); }  # item N: the radio item's text
