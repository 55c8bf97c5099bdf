#!/usr/bin/env bash
# tools/xsession/maps.sh [WIDTHxHEIGHT] [SCALE] [OUTDIR]
# The window "Abbildungen" in the real program under Xvfb and openbox: S(4)
# entered by keyboard, H = S(3) typed through Gruppe → Zweite Gruppe H →
# Eingeben …, the images of a map onto S(3) with its kernel and the
# theorem's tables, the automorphisms, then H = G and the isomorphism.
# Screenshots into OUTDIR. The display and the verbs come from session.sh.
set -euo pipefail

walk=maps.sh
size=${1:-1920x1080}
scale=${2:-1}
out=${3:-/tmp/shots-maps/${size}-x${scale}}
. "$(dirname "$0")/session.sh"
start_session

main_window
echo "== $size, QT_SCALE_FACTOR=$scale, display $DISPLAY"

# Focus to the radio group as run.sh does it, then item 1: S(4).
xdotool key space
sleep 0.5
xdotool key --delay 100 Tab Tab Tab Tab Tab
sleep 0.2
xdotool key Down
answer "Permutations-Grad eingeben:" 4
answer "Anzahl  der Erzeugenden eingeben:" 2
answer "1-te Erzeugende eingeben:" "(1 2)"
answer "2-te Erzeugende eingeben:" "(1 2 3 4)"
sleep 0.5

# Gruppe → Zweite Gruppe H → Eingeben …
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key alt+g
sleep 0.4
xdotool key h
sleep 0.4
xdotool key e
dlg=$(window "Zweite Gruppe H eingeben")
xdotool windowactivate --sync "$dlg" 2>/dev/null || true
xdotool key ctrl+a
xdotool type --delay 30 "3"
xdotool key Tab
xdotool type --delay 30 "(1 2)"
xdotool key Return
xdotool type --delay 30 "(1,2,3)"
sleep 0.3
shot second-dialog
xdotool key Tab space
maps=$(window "Abbildungen")
sleep 1
frame "$maps" "maps window"
xdotool windowactivate --sync "$maps" 2>/dev/null || true
xdotool type --delay 30 "(2 3)"
xdotool key Tab
xdotool type --delay 30 "(1 3)"
xdotool key Return
sleep 1
shot s4-onto-s3
winshot "$maps" s4-onto-s3-window
xdotool key alt+a
sleep 2
xdotool key alt+i
sleep 1
shot s4-automorphisms
winshot "$maps" s4-automorphisms-window

# H = G: the isomorphism, taken into the inputs.
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key alt+g
sleep 0.4
xdotool key h
sleep 0.4
xdotool key g
sleep 1
xdotool windowactivate --sync "$maps" 2>/dev/null || true
xdotool key alt+i
sleep 1
xdotool key alt+b
sleep 1
winshot "$maps" s4-isomorphic-window
echo "done"
