#!/usr/bin/env bash
# A real mouse in a real window: starts the game on an empty data folder in a virtual X display, waits for
# the rider choice, clicks a rider and then OK with the X pointer, and checks in the game's log that both
# clicks reached their buttons. Needs Xvfb and xdotool; the display is GS_DISPLAY (default :97).
# Usage: tests/play/window_click.sh [path/to/greenstripe]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${1:-$root/build/greenstripe}
display=${GS_DISPLAY:-:97}
# Where the buttons stand in a 720 x 1280 window once the rider card is up (the rider in the middle of the
# second row, and OK under the card's texts).
rider_x=152 rider_y=936 ok_x=360 ok_y=1166
choice_seconds=${GS_CHOICE_SECONDS:-16}

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 800x1400x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$game" --data-dir "$work/data" --size 720x1280 >"$work/out.log" 2>"$work/game.log" &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n1)
xdotool windowmove "$window" 0 0
sleep "$choice_seconds"

click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool click 1
    sleep 1
}
# A slow build (the sanitizers' one draws in software at a few frames a second) may not show the card yet:
# click again until the game's log says the click was taken, for a minute at most.
click_until() {
    for _ in $(seq 60); do
        click "$1" "$2"
        grep -q "$3" "$work/game.log" && return 0
    done
    return 1
}
click_until "$rider_x" "$rider_y" "Tutorial: rider 3 chosen" || true
click_until "$ok_x" "$ok_y" "Tutorial: rider confirmed" || true
sleep 1
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=""

status=0
grep -q "Tutorial: rider 3 chosen" "$work/game.log" || { echo "the click on the rider did not reach its button"; status=1; }
grep -q "Tutorial: rider confirmed" "$work/game.log" || { echo "the click on OK did not reach its button"; status=1; }
if [[ $status -ne 0 ]]; then
    tail -n 30 "$work/game.log"
else
    echo "both clicks reached their buttons"
fi
exit $status
