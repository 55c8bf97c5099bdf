#!/usr/bin/env bash
# tools/xsession/library.sh [WIDTHxHEIGHT] [SCALE] [OUTDIR]
# Opens a group file in the real program on an X display (Xvfb + openbox):
# once from the command line (zyklomat DATEI.zyk), once through
# "Datei" → "Gruppe öffnen …" (Strg+O) and the file dialog; shows the menus
# "Datei", "Gruppe" → "Bibliothek" and a library group. Screenshots go to
# OUTDIR. The display and the verbs come from session.sh.
set -euo pipefail

walk=library.sh
size=${1:-1920x1080}
scale=${2:-1}
out=${3:-/tmp/shots-library/${size}-x${scale}}
. "$(dirname "$0")/session.sh"
files=$(mktemp -d)
on_exit='rm -rf "$files"'
# Its own settings, so that "Zuletzt geöffnet" starts empty and the user's stay.
export XDG_CONFIG_HOME=$files/config

cat >"$files/Diedergruppe D(5).zyk" <<'ZYK'
# Zyklomat-Gruppe 1
Name: Diedergruppe D(5)
Grad: 5
(1 2 3 4 5)
(2 5)(3 4)
ZYK
cat >"$files/S4.zyk" <<'ZYK'
# Zyklomat-Gruppe 1
# von Hand geschrieben
Grad: 4
(1, 2, 3, 4)
(1, 2)
ZYK

start_session "$files/Diedergruppe D(5).zyk"

main=""
for _ in $(seq 150); do
    main=$(xdotool search --onlyvisible --pid "$zpid" 2>/dev/null | head -1) || true
    [ -n "$main" ] && break
    sleep 0.2
done
[ -n "$main" ] || { echo "library.sh: no main window" >&2; exit 1; }
sleep 2
shot command-line-d5

xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key alt+d
sleep 0.6
shot menu-datei
xdotool key Escape
sleep 0.3

xdotool key ctrl+o
dialog=$(window "Gruppe öffnen")
sleep 1
shot open-dialog
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool type --delay 20 "$files/S4.zyk"
sleep 0.3
xdotool key Return
sleep 2
shot file-dialog-s4

xdotool key alt+g
sleep 0.4
xdotool key Return
sleep 0.6
shot menu-gruppe-bibliothek
xdotool key Escape Escape
sleep 0.3

xdotool key alt+d
sleep 0.3
xdotool key z
sleep 0.6
shot menu-zuletzt-geoeffnet
xdotool key Escape Escape
echo "done: $out"
