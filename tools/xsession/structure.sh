#!/usr/bin/env bash
# tools/xsession/structure.sh [WIDTHxHEIGHT] [SCALE] [OUTDIR]
# As run.sh, but walks the window "Struktur von G": S(4) and its A(4) by
# the menu's Strg+K, then A(5) and "Zentralisator von …" from the element
# list; screenshots of the screen and of the window alone into OUTDIR. ZYKLOMAT names the program
# (default build/zyklomat). Needs xvfb, openbox, xdotool, x11-utils and
# imagemagick: `./dev xsession` installs them.
set -euo pipefail

size=${1:-1920x1080}
scale=${2:-1}
out=${3:-/tmp/shots-structure/${size}-x${scale}}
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
item() { home; at 60 $((18 + 69 + 16 * $1)); }  # the radio item's text, below the menu bar

winshot() {  # winshot ID NAME: the window alone, frame excluded
    step=$((step + 1))
    local file
    file=$(printf '%s/%02d-%s.png' "$out" "$step" "$2")
    xdotool windowraise "$1"
    sleep 0.5
    import -window "$1" "$file"
    echo "screenshot $file"
}
structure() {  # the window, opened by its keys from the main window
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool key ctrl+k
    window "Struktur von G"
}
group() {  # group DEGREE GEN1 GEN2: task 1 by mouse and keys
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    item 1
    answer "Permutations-Grad eingeben:" "$1"
    answer "Anzahl  der Erzeugenden eingeben:" 2
    answer "1-te Erzeugende eingeben:" "$2"
    answer "2-te Erzeugende eingeben:" "$3"
    sleep 1
}

main=$(window PermakonForm1)
for _ in $(seq 100); do xprop -id "$main" _NET_FRAME_EXTENTS | grep -q = && break; sleep 0.1; done
sleep 1
echo "== $size, QT_SCALE_FACTOR=$scale, display $DISPLAY"
frame "$main" "main window (maximised)"

id=$(structure)
sleep 1
frame "$id" "structure window before G"
winshot "$id" no-group

group 4 "(1 2 3 4)" "(1 2)"
sleep 1
id=$(window "Struktur von G")
frame "$id" "structure window S(4)"
xdotool windowraise "$id"
sleep 0.5
shot s4-screen
winshot "$id" s4-structure

# Task 3: A(4) = <3, 13>, normal; no tables.
xdotool windowactivate --sync "$main" 2>/dev/null || true
item 3
press Zyklomat Return
answer "Anzahl der Erzeugenden von UG:" 2
answer "1-te Erzeugende der UG eingeben:" 3
answer "2-te Erzeugende der UG eingeben:" 13
press Information alt+j
press Information alt+n
for _ in 1 2; do
    xdotool search --onlyvisible --name "^Information\$" >/dev/null 2>&1 && press Information alt+n
done
sleep 1
winshot "$id" s4-structure-with-ug

group 5 "(1 2 3)" "(1 2 3 4 5)"
sleep 1
winshot "$id" a5-structure
# "Zentralisator von …" on the list's third line (element 3).
xdotool windowactivate --sync "$main" 2>/dev/null || true
home
x=$(awk -v s="$scale" 'BEGIN {printf "%d", 600 * s}')
y=$(awk -v s="$scale" 'BEGIN {printf "%d", (296 + 18 + 2 * 16 + 8) * s}')
xdotool mousemove --window "$main" "$x" "$y" click 3
sleep 0.5
shot a5-list-menu
xdotool key Up Return
sleep 1
winshot "$id" a5-centraliser
shot a5-screen-centraliser
