#!/usr/bin/env bash
# tools/xsession/run.sh [WIDTHxHEIGHT] [SCALE] [OUTDIR]
# Runs the real program on an X display of the given size (Xvfb) under a
# window manager (openbox), walks tasks 1 to 4 with S(4) and S(7) by mouse
# and keyboard (xdotool), takes screenshots into OUTDIR and prints where
# the window manager put each window's frame. The display and the verbs
# come from session.sh.
set -euo pipefail

walk=run.sh
size=${1:-1920x1080}
scale=${2:-1}
out=${3:-/tmp/zyk-shots/${size}-x${scale}}
. "$(dirname "$0")/session.sh"
start_session

# Measured once the window manager has framed and maximised it.
main_window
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
read -r x y <<<"$(point 600 500)"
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
read -r x y <<<"$(point 600 481)"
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
