#!/usr/bin/env bash
# tools/xsession/pictures.sh [WIDTHxHEIGHT] [SCALE] [OUTDIR]
# The pictures of G as a user reaches them: S(4) from (1 2 3 4), (1 2) by
# keys, UG = A(4) = <(1 2 3), (2 3 4)> by task 3, then "Struktur" opens the
# table by cosets; UG = <(1 2)> follows; the cycle graph and the Cayley
# graph of S(4); then G = Q(8), which the open cycle graph follows.
# Screenshots of the screen and of each picture window go to OUTDIR.
set -euo pipefail

walk=pictures.sh
size=${1:-1920x1080}
scale=${2:-1}
out=${3:-/tmp/shots-pictures/${size}-x${scale}}
. "$(dirname "$0")/session.sh"
start_session

struktur() {  # struktur N: the N-th entry of the "Struktur" menu (structure, subgroups, then the pictures)
    focusmain
    xdotool key alt+s
    sleep 0.4
    local i
    for ((i = 1; i < $1; i++)); do xdotool key Down; done  # the first entry is highlighted already
    xdotool key Return
    sleep 1
}
subgroup() {  # subgroup N E1 ...: task 3 with these generators, no normal test, no table
    focusmain
    at 10 226  # the background repeats the selected task; the left margin stays free of the table window
    press Zyklomat Return
    answer "Anzahl der Erzeugenden von UG:" "$1"
    shift
    local k=1 e
    for e in "$@"; do answer "$k-te Erzeugende der UG eingeben:" "$e"; k=$((k + 1)); done
    press Information alt+n
    press Information alt+n
}

main_window
sleep 0.5
xdotool key space
sleep 0.5
xdotool key --delay 100 Tab Tab Tab Tab Tab
xdotool key Down
answer "Permutations-Grad eingeben:" 4
answer "Anzahl  der Erzeugenden eingeben:" 2
answer "1-te Erzeugende eingeben:" "(1 2 3 4)"
answer "2-te Erzeugende eingeben:" "(1 2)"
sleep 0.5
xdotool key Down Down
press Zyklomat Return
answer "Anzahl der Erzeugenden von UG:" 2
answer "1-te Erzeugende der UG eingeben:" 19
answer "2-te Erzeugende der UG eingeben:" 9
press Information alt+n
press Information alt+n
shot s4-a4-made

struktur 3
table=$(window 'Tafel von G nach Nebenklassen')
sleep 1
shot s4-by-a4-screen
shot s4-by-a4-table "$table"

subgroup 1 5
sleep 1
shot s4-by-12-table "$table"
# The tooltip of a cell off the first block.
xdotool windowactivate --sync "$table" 2>/dev/null || true
xdotool mousemove --window "$table" $(awk -v s="$scale" 'BEGIN {printf "%d %d", 100 * s, 110 * s}')
sleep 2.5
shot s4-by-12-tooltip

struktur 4
cycles=$(window 'Zyklengraph von G')
sleep 3
shot s4-cycle-graph "$cycles"
struktur 5
cayley=$(window 'Cayley-Graph von G')
sleep 3
shot s4-cayley-graph "$cayley"
shot s4-all-screen

# Q(8): the open windows follow the new G. On small screens the table
# window covers the radio group: moved aside while task 1 runs.
xdotool windowmove --sync "$table" $((${size%x*} / 2)) 0 2>/dev/null || true
focusmain
item 1
answer "Permutations-Grad eingeben:" 8
answer "Anzahl  der Erzeugenden eingeben:" 2
answer "1-te Erzeugende eingeben:" "(1 2 3 4)(5 6 7 8)"
answer "2-te Erzeugende eingeben:" "(1 5 3 7)(2 8 4 6)"
sleep 3
# The main window came to the front for the input; the pictures are behind it.
xdotool windowactivate --sync "$cycles" 2>/dev/null || true
sleep 0.5
shot q8-cycle-graph "$cycles"
xdotool windowactivate --sync "$cayley" 2>/dev/null || true
sleep 0.5
shot q8-cayley-graph "$cayley"
xdotool windowactivate --sync "$table" 2>/dev/null || true
sleep 0.5
shot q8-table-without-ug "$table"
shot q8-screen
echo "done: $out"
