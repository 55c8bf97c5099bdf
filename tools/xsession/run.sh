#!/usr/bin/env bash
# tools/xsession/run.sh [WIDTHxHEIGHT] [SCALE] [OUTDIR]
# Runs the real program on an X display of the given size (Xvfb) under a
# window manager (openbox), walks tasks 1 to 4 with S(4) and S(7) by mouse
# and keyboard (xdotool), takes screenshots into OUTDIR and prints where
# the window manager put each window's frame. ZYKLOMAT names the program
# (default build/zyklomat). Needs xvfb, openbox, xdotool, x11-utils and
# imagemagick: `./dev xsession` installs them.
set -euo pipefail

size=${1:-1920x1080}
scale=${2:-1}
out=${3:-/tmp/zyk-shots/${size}-x${scale}}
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

# Where a point of the main window's design area is on the screen: below
# the menu bar (about 19 pixels at scale 1).
menubar=${MENUBAR:-19}
at() {  # at X Y: clicks there (design pixels, scaled)
    local x y
    x=$(awk -v v="$1" -v s="$scale" 'BEGIN {printf "%d", v * s}')
    y=$(awk -v v="$2" -v m="$menubar" -v s="$scale" 'BEGIN {printf "%d", (v + m) * s}')
    xdotool mousemove --window "$main" "$x" "$y" click 1
    sleep 0.4
}
# The design area scrolls on small screens (and Tab scrolls it to the
# focus): the wheel over a strip of free background takes it to the top.
home() {
    local x y
    x=$(awk -v s="$scale" 'BEGIN {printf "%d", 430 * s}')
    y=$(awk -v m="$menubar" -v s="$scale" 'BEGIN {printf "%d", (300 + m) * s}')
    xdotool mousemove --window "$main" "$x" "$y" click --repeat 15 --delay 20 4
    sleep 0.3
}
item() { home; at 60 $((69 + 16 * $1)); }  # the radio item's text

main=$(window PermakonForm1)
# Measured once the window manager has framed and maximised it.
for _ in $(seq 100); do xprop -id "$main" _NET_FRAME_EXTENTS | grep -q = && break; sleep 0.1; done
sleep 1
echo "== $size, QT_SCALE_FACTOR=$scale, display $DISPLAY"
frame "$main" "main window (maximised)"
titles "$main" "main window at start"
shot start

# Keyboard: the focus starts on the radio group; Space picks item 0, Down the next.
xdotool key space
sleep 0.5
shot hints
# Tab walks Memo1, Edit1, ScrollBar1, Memo2 and back to the radio group.
xdotool key --delay 100 Tab Tab Tab Tab
sleep 0.3
shot tab-walked-to-memo2
xdotool key Tab
sleep 0.2
xdotool key Down
id=$(window "Permutations-Grad eingeben:")
sleep 1
frame "$id" "input box \"Permutations-Grad eingeben:\""
shot s4-input-degree
answer "Permutations-Grad eingeben:" 4
answer "Anzahl  der Erzeugenden eingeben:" 2
answer "1-te Erzeugende eingeben:" "(1 2 3 4)"
answer "2-te Erzeugende eingeben:" "(1 2)"
sleep 0.5
shot s4-task1

xdotool key Down
sleep 0.5
shot s4-task2

xdotool key Down
id=$(window Zyklomat)
sleep 1
frame "$id" "message at 22,194"
shot s4-task3-message
press Zyklomat Return
answer "Anzahl der Erzeugenden von UG:" 2
answer "1-te Erzeugende der UG eingeben:" 3
answer "2-te Erzeugende der UG eingeben:" 13
id=$(window Information)
sleep 1
frame "$id" "question at 22,194"
shot s4-task3-normal-question
press Information alt+j
press Information alt+j
id=$(window Form2)
sleep 0.5
frame "$id" "table window UG order 4"
shot s4-ug-table
press Form2 Return
id=$(window Information)
titles "$main" "main window while the FaG question waits (caption emptied)"
press Information alt+j
id=$(window Form2)
sleep 0.5
shot s4-fag-table
press Form2 Return
sleep 0.3
shot s4-task3-done

xdotool key Down
press Information alt+j
answer "1. Faktor eingeben :" 2
answer "2. Faktor eingeben :" 5
press Information alt+j
press Information alt+n
id=$(window "Dividend eingeben:")
frame "$id" "input box \"Dividend eingeben:\""
answer "Dividend eingeben:" 2
answer "Divisor eingeben:" 5
press Information alt+n
shot s4-task4

# S(7) by mouse: items are clicked.
item 1
answer "Permutations-Grad eingeben:" 7
answer "Anzahl  der Erzeugenden eingeben:" 2
answer "1-te Erzeugende eingeben:" "(1 2 3 4 5 6 7)"
answer "2-te Erzeugende eingeben:" "(1 2)"
press Information alt+n
sleep 2
shot s7-task1
# The list takes the keys once clicked; End shows the last element.
home
at 600 400
xdotool key End
sleep 0.3
shot s7-list-end
xdotool key Page_Up
sleep 0.3
shot s7-list-page-up
xdotool key Home
x=$(awk -v s="$scale" 'BEGIN {printf "%d", 600 * s}')
y=$(awk -v m="$menubar" -v s="$scale" 'BEGIN {printf "%d", (500 + m) * s}')
xdotool mousemove --window "$main" "$x" "$y" click --repeat 3 5
sleep 0.3
shot s7-list-wheel

item 2
sleep 0.5
shot s7-task2

item 3
press Zyklomat Return
answer "Anzahl der Erzeugenden von UG:" 2
# While the question waits, the list scrolls by the wheel and by its keys.
id=$(window "1-te Erzeugende der UG eingeben:")
x=$(awk -v s="$scale" 'BEGIN {printf "%d", 600 * s}')
y=$(awk -v s="$scale" 'BEGIN {printf "%d", 500 * s}')
xdotool mousemove --window "$main" "$x" "$y" click --repeat 10 --delay 30 5
sleep 0.3
at 600 400
xdotool key Next
sleep 0.3
shot s7-list-scrolled-while-asked
answer "1-te Erzeugende der UG eingeben:" 243
answer "2-te Erzeugende der UG eingeben:" 8
press Information alt+n
press Information alt+j
id=$(window Form2)
sleep 0.8
frame "$id" "table window UG order 120 (top edge 10)"
shot s7-ug120-table
press Form2 Return

home
at 150 245  # the free background repeats task 3
press Zyklomat Return
answer "Anzahl der Erzeugenden von UG:" 1
answer "1-te Erzeugende der UG eingeben:" 1
press Information alt+j
press Information alt+n
id=$(window Information)
titles "$main" "main window while the FaG question waits (caption emptied)"
press Information alt+j
id=$(window Form2)
sleep 0.8
frame "$id" "table window FaG order 5040"
shot s7-fag5040-table
xdotool key Next
sleep 0.3
shot s7-fag5040-page-down
xdotool key ctrl+End
sleep 0.3
shot s7-fag5040-end
press Form2 Return
sleep 0.5
shot s7-task3-done

item 4
press Information alt+j
# An element by its cycle text.
answer "1. Faktor eingeben :" "(1,2,3)(4 5)"
answer "2. Faktor eingeben :" 243
press Information alt+n
shot s7-task4

# Ansicht: the window grows by two steps of the zoom, and returns.
xdotool key ctrl+plus
sleep 0.3
xdotool key ctrl+plus
sleep 0.8
shot zoom-150
xdotool key ctrl+0
sleep 0.8
shot zoom-100

# Un-maximised, the window shows its whole layout where the screen allows.
eval "$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print "cy=" $4}')"
xdotool mousemove 400 $((cy / 2)) click --repeat 2 --delay 80 1
sleep 1
frame "$main" "main window restored"
shot restored
echo "done: $out"
