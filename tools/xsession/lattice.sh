#!/usr/bin/env bash
# tools/xsession/lattice.sh [WIDTHxHEIGHT] [SCALE] [OUTDIR]
# The window of the subgroup classes in the real program under Xvfb and
# openbox: S(4) entered by keyboard, Strg+U, the table and the lattice,
# then S(5) as the next G (the open window follows it). Screenshots into
# OUTDIR. Uses the same tools as run.sh.
set -euo pipefail

size=${1:-1920x1080}
scale=${2:-1}
out=${3:-/tmp/shots-lattice/${size}-x${scale}}
program=${ZYKLOMAT:-build/zyklomat}
[ -x "$program" ] || { echo "run.sh: $program not built" >&2; exit 2; }
mkdir -p "$out"

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# Xvfb picks a display number that no other X server holds.
rm -f "$out/display" "$out/openbox.txt"
Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp 5>"$out/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$out/display")
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# The window manager, started again should it not come up.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; }
for attempt in 1 2 3; do
    openbox >>"$out/openbox.txt" 2>&1 &
    wm=$!
    pids+=($wm)
    for _ in $(seq 100); do wm_ready && break; sleep 0.1; done
    sleep 0.5
    if kill -0 "$wm" 2>/dev/null && wm_ready; then break; fi
    echo "run.sh: openbox did not come up (attempt $attempt)" >&2
done

QT_SCALE_FACTOR=$scale "$program" 2>"$out/stderr.txt" &
zpid=$!
pids=("$zpid" "${pids[@]}")

step=0
shot() {  # shot NAME: the whole screen
    step=$((step + 1))
    local file
    file=$(printf '%s/%02d-%s.png' "$out" "$step" "$1")
    import -window root "$file"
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
        echo "run.sh: no window \"$1\"" >&2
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

# Where a point of the main window's design area is on the screen.
at() {  # at X Y: clicks there (design pixels, scaled)
    local x y
    x=$(awk -v v="$1" -v s="$scale" 'BEGIN {printf "%d", v * s}')
    y=$(awk -v v="$2" -v s="$scale" 'BEGIN {printf "%d", v * s}')
    xdotool mousemove --window "$main" "$x" "$y" click 1
    sleep 0.4
}
# The design area scrolls on small screens (and Tab scrolls it to the
# focus): the wheel over a strip of free background takes it to the top.
home() {
    local x y
    x=$(awk -v s="$scale" 'BEGIN {printf "%d", 430 * s}')
    y=$(awk -v s="$scale" 'BEGIN {printf "%d", 300 * s}')
    xdotool mousemove --window "$main" "$x" "$y" click --repeat 15 --delay 20 4
    sleep 0.3
}
item() { home; at 60 $((69 + 16 * $1)); }  # the radio item's text

main=$(window PermakonForm1)
for _ in $(seq 100); do xprop -id "$main" _NET_FRAME_EXTENTS | grep -q = && break; sleep 0.1; done
sleep 1
echo "== $size, QT_SCALE_FACTOR=$scale, display $DISPLAY"

group() {  # group DEGREE GEN1 GEN2: task 1 by keyboard, the radio group focused
    answer "Permutations-Grad eingeben:" "$1"
    answer "Anzahl  der Erzeugenden eingeben:" 2
    answer "1-te Erzeugende eingeben:" "$2"
    answer "2-te Erzeugende eingeben:" "$3"
    sleep 0.5
}
# Focus to the radio group as run.sh does it, then item 1.
xdotool key space
sleep 0.5
xdotool key --delay 100 Tab Tab Tab Tab Tab
sleep 0.2
xdotool key Down
group 4 "(1 2 3 4)" "(1 2)"

xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key ctrl+u
lat=$(window "Untergruppen von G")
sleep 2
frame "$lat" "subgroup window"
shot s4-table
# The table has the focus: Down picks the first class, End the last.
xdotool windowactivate --sync "$lat" 2>/dev/null || true
xdotool key --delay 100 Tab Tab
xdotool key --delay 60 Down Down Down Down Down Down Down Down Down Down
sleep 0.3
shot s4-table-chosen
xdotool key alt+v
sleep 0.5
shot s4-lattice

# S(5) as the next G: task 2 and back to task 1 in the main window.
# The radio group keeps the focus after task 1.
xdotool windowactivate --sync "$main" 2>/dev/null || true
sleep 0.3
xdotool key Down
sleep 0.5
xdotool key Up
group 5 "(1 2 3 4 5)" "(1 2)"
sleep 3
xdotool windowactivate --sync "$lat" 2>/dev/null || true
sleep 0.5
shot s5-lattice
frame "$lat" "subgroup window with S(5)"
# Whole-window pictures as well, for a closer look.
import -window "$lat" "$out/s5-window.png"
echo "done"
