#!/usr/bin/env bash
# tools/xsession/desk2.sh [WIDTHxHEIGHT] [SCALE] [OUTDIR]
# S(7) with UG = A(7): the table by cosets after Ctrl+End and Page Up (the
# status line between the cells and the note, every line of the note
# readable); a click into the main window, after which the feature windows
# still stand above it; the structure window's tabs and the window
# "Bahnen und Zählen"; the subgroup window closed right after opening; and
# Ctrl+Q, which ends the program with every window.
set -euo pipefail

walk=desk2.sh
size=${1:-1920x1080}
scale=${2:-1}
out=${3:-/tmp/zyk-shots/desk2-${size}-x${scale}}
. "$(dirname "$0")/session.sh"
start_session

struktur() {  # struktur N: the N-th entry of the "Struktur" menu
    focusmain
    xdotool key alt+s
    sleep 0.4
    local i
    for ((i = 1; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
    sleep 1
}
stacking() {  # stacking: the client windows' titles, bottom to top
    local id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
        printf '  %s\n' "$(xprop -id "$id" _NET_WM_NAME | sed 's/^_NET_WM_NAME(UTF8_STRING) = //')"
    done
}

main_window
echo "== $size, QT_SCALE_FACTOR=$scale, display $DISPLAY"
item 1
answer "Permutations-Grad eingeben:" 7
answer "Anzahl  der Erzeugenden eingeben:" 2
answer "1-te Erzeugende eingeben:" "(1 2)"
answer "2-te Erzeugende eingeben:" "(1 2 3 4 5 6 7)"
press Information alt+n  # more than 1000 elements: go on
sleep 2
item 3
press Zyklomat Return
answer "Anzahl der Erzeugenden von UG:" 2
answer "1-te Erzeugende der UG eingeben:" "(1,2,3)"
answer "2-te Erzeugende der UG eingeben:" "(1,2,3,4,5,6,7)"
press Information alt+n
press Information alt+n
sleep 1
shot s7-a7-made

struktur 3
table=$(window 'Tafel von G nach Nebenklassen')
sleep 4
xdotool windowactivate --sync "$table" 2>/dev/null || true
xdotool key ctrl+End
sleep 0.5
xdotool key Prior
sleep 0.8
frame "$table" "table by cosets"
shot cosets-end-pageup "$table"

# A click on the main window's title bar (a click into its background
# would repeat the task): the table stays above it.
xdotool mousemove 60 5 click 1
sleep 0.8
echo "stacking after a click into the main window (bottom to top):"
stacking
shot after-click-into-main

focusmain
xdotool key ctrl+k
structure=$(window 'Struktur von G')
sleep 4
shot structure "$structure"
focusmain
xdotool key ctrl+b
action=$(window 'Bahnen und Zählen')
sleep 2
shot action "$action"

# The subgroup window closed at once (S(7)'s 11300 subgroups may still be
# being computed); the main window answers.
focusmain
xdotool key ctrl+u
lattice=$(window 'Untergruppen von G')
sleep 0.5
shot lattice
start=$(date +%s.%N)
xdotool windowclose "$lattice" 2>/dev/null || xdotool windowkill "$lattice"
sleep 0.3
focusmain
item 0
sleep 0.5
echo "main window answered $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN {printf "%.2f", b - a}') s after the close"
shot after-lattice-closed

echo "stacking before Ctrl+Q:"
stacking
focusmain
xdotool key ctrl+q
start=$(date +%s.%N)
for _ in $(seq 50); do kill -0 "$zpid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$zpid" 2>/dev/null; then
    echo "the program did not end within 5 s of Ctrl+Q"
    shot still-running
    exit 1
fi
echo "the program ended $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN {printf "%.2f", b - a}') s after Ctrl+Q"
shot after-quit
