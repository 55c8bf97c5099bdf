#!/usr/bin/env bash
# tools/xsession/library.sh [WIDTHxHEIGHT] [SCALE] [OUTDIR]
# Opens a group file in the real program on an X display (Xvfb + openbox):
# once from the command line (zyklomat DATEI.zyk), once through
# "Datei" → "Gruppe öffnen …" (Strg+O) and the file dialog; shows the menus
# "Datei", "Gruppe" → "Bibliothek" and a library group. Screenshots go to
# OUTDIR. ZYKLOMAT names the program (default build/zyklomat).
set -euo pipefail

size=${1:-1920x1080}
scale=${2:-1}
out=${3:-/tmp/shots-library/${size}-x${scale}}
program=${ZYKLOMAT:-build/zyklomat}
[ -x "$program" ] || { echo "library.sh: $program not built" >&2; exit 2; }
mkdir -p "$out"
files=$(mktemp -d)
# Its own settings, so that "Zuletzt geöffnet" starts empty and the user's stay.
export XDG_CONFIG_HOME=$files/config

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$files"
}
trap cleanup EXIT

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

rm -f "$out/display"
Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp 5>"$out/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$out/display")
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$out/openbox.txt" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
sleep 0.5

QT_SCALE_FACTOR=$scale "$program" "$files/Diedergruppe D(5).zyk" 2>"$out/stderr.txt" &
zpid=$!
pids=("$zpid" "${pids[@]}")

step=0
shot() {
    step=$((step + 1))
    local file
    file=$(printf '%s/%02d-%s.png' "$out" "$step" "$1")
    import -window root "$file"
    echo "screenshot $file"
}
window() {  # window TITLE: the id of the visible window with this title
    local id="" i
    for i in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1) || true
        [ -n "$id" ] && break
        sleep 0.2
    done
    [ -n "$id" ] || { echo "library.sh: no window \"$1\"" >&2; shot "missing-window"; exit 1; }
    echo "$id"
}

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
