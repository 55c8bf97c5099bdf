#!/usr/bin/env bash
# tools/xsession/lattice.sh [WIDTHxHEIGHT] [SCALE] [OUTDIR]
# The window of the subgroup classes in the real program under Xvfb and
# openbox: S(4) entered by keyboard, Strg+U, the table and the lattice,
# then S(5) as the next G (the open window follows it). Screenshots into
# OUTDIR. The display and the verbs come from session.sh.
set -euo pipefail

walk=lattice.sh
size=${1:-1920x1080}
scale=${2:-1}
out=${3:-/tmp/shots-lattice/${size}-x${scale}}
. "$(dirname "$0")/session.sh"
start_session

main_window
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
