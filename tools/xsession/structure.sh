#!/usr/bin/env bash
# tools/xsession/structure.sh [WIDTHxHEIGHT] [SCALE] [OUTDIR]
# As run.sh, but walks the window "Struktur von G": S(4) and its A(4) by
# the menu's Strg+K, then A(5) and "Zentralisator von …" from the element
# list; screenshots of the screen and of the window alone into OUTDIR.
# The display and the verbs come from session.sh.
set -euo pipefail

walk=structure.sh
size=${1:-1920x1080}
scale=${2:-1}
out=${3:-/tmp/shots-structure/${size}-x${scale}}
. "$(dirname "$0")/session.sh"
start_session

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

main_window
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
at 600 $((296 + 2 * 16 + 8)) 3
sleep 0.5
shot a5-list-menu
xdotool key Up Return
sleep 1
winshot "$id" a5-centraliser
shot a5-screen-centraliser
