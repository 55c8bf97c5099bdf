#!/usr/bin/env bash
# tools/xsession/typing.sh [WIDTHxHEIGHT] [SCALE] [OUTDIR]
# Task 3 answered by typing right after the element list's scroll bar was
# dragged (the box is never clicked), then the task dialogs and the radio
# items at 300 %, and the table window of a UG of order 60 (top edge 10).
set -euo pipefail

walk=typing.sh
size=${1:-1920x1080}
scale=${2:-1}
out=${3:-/tmp/zyk-shots/typing-${size}-x${scale}}
. "$(dirname "$0")/session.sh"
start_session
main_window
echo "== $size, QT_SCALE_FACTOR=$scale, display $DISPLAY"

item 1
answer "Permutations-Grad eingeben:" 5
answer "Anzahl  der Erzeugenden eingeben:" 2
answer "1-te Erzeugende eingeben:" "(1 2)"
answer "2-te Erzeugende eingeben:" "(1 2 3 4 5)"
sleep 1

# drag_then_type DY TEXT [BACKSPACES]: drags the scroll bar's thumb down by
# DY design pixels, then types TEXT, erases as many characters and presses
# Enter, without touching the waiting box.
drag_then_type() {
    local from to
    read -ra from <<<"$(point 944 345)"
    read -ra to <<<"$(point 944 $((345 + $1)))"
    xdotool mousemove --window "$main" "${from[0]}" "${from[1]}" mousedown 1
    sleep 0.2
    xdotool mousemove --window "$main" "${to[0]}" "${to[1]}"
    sleep 0.2
    xdotool mouseup 1
    sleep 0.3
    shot "dragged-$1"
    xdotool type --delay 40 "$2"
    for _ in $(seq "${3:-0}"); do xdotool key BackSpace; done
    xdotool key Return
    sleep 0.5
}

item 3
press Zyklomat Return
window "Anzahl der Erzeugenden von UG:" >/dev/null
drag_then_type 120 1
window "1-te Erzeugende der UG eingeben:" >/dev/null
drag_then_type 80 "(1,2,3)x" 1
shot after-typing
press Information alt+n
press Information alt+n
sleep 0.5
shot task3-typed-after-scrolling

# UG = A(5) = < (1 2 3), (1 2 3 4 5) >, of order 60: its table window's frame top at 10, three times.
for run in 1 2 3; do
    item 2
    item 3
    press Zyklomat Return
    answer "Anzahl der Erzeugenden von UG:" 2
    answer "1-te Erzeugende der UG eingeben:" 47
    answer "2-te Erzeugende der UG eingeben:" 3
    press Information alt+n
    press Information alt+j
    id=$(window Form2)
    sleep 1.5
    frame "$id" "table window UG order 60, run $run"
    [ "$run" = 1 ] && shot ug60-table
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool key Escape
    sleep 0.8
done
# 300 %: the radio circles and the task dialogs grow with the text.
focusmain
for _ in 1 2 3 4 5 6 7 8; do xdotool key ctrl+plus; sleep 0.2; done
sleep 1
home
shot zoom300-window
# The radio items at three times their design places.
at 180 303
at 180 351
id=$(window Zyklomat)
sleep 0.8
frame "$id" "message at 300 %"
shot zoom300-message
press Zyklomat Return
id=$(window "Anzahl der Erzeugenden von UG:")
sleep 0.5
shot zoom300-input
answer "Anzahl der Erzeugenden von UG:" 1
answer "1-te Erzeugende der UG eingeben:" 1
press Information alt+n
press Information alt+n

echo "stderr of the program:"
cat "$out/stderr.txt"
