#!/usr/bin/env bash
# A real mouse in a real window: starts the game on an empty data folder in a virtual X display and plays its
# first minutes with the X pointer: the age gate's slider is dragged to an adult's age and confirmed, the
# consent question is answered yes, a rider and then OK are clicked, and the guided first yard's swipes are made
# as mouse drags until the game's log says the guide is done. Each step is checked in the game's log. Needs Xvfb
# and xdotool; the display is GS_DISPLAY (default :97).
# Usage: tests/play/window_click.sh [path/to/greenstripe]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${1:-$root/build/greenstripe}
display=${GS_DISPLAY:-:97}
# Where things stand in a 720 x 1280 window: the age slider's handle at 0 and its far end, the age gate's OK,
# the consent question's yes, the rider in the middle of the second row, and OK under the rider card's texts.
slider_from_x=218 slider_to_x=560 slider_y=724 age_ok_x=360 age_ok_y=888
consent_yes_x=506 consent_yes_y=833
rider_x=152 rider_y=936 ok_x=360 ok_y=1166
# The middle of the window, where the guide's swipes start, and how far a swipe drags.
centre_x=360 centre_y=640 swipe=160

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
sleep 3

click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool click 1
    sleep 1
}
# A press, a move in small steps, and a release, as a finger's swipe.
drag() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    for i in 1 2 3 4 5 6; do
        xdotool mousemove --window "$window" $(($1 + ($3 - $1) * i / 6)) $(($2 + ($4 - $2) * i / 6))
        sleep 0.03
    done
    xdotool mouseup 1
    sleep 0.8
}
logged() { grep -q "$1" "$work/game.log"; }
# A slow build (the sanitizers' one draws in software at a few frames a second) may not show a card yet: each
# step is tried again until the game's log says it was taken, for a minute at most.
until_logged() {
    local what=$1
    shift
    for _ in $(seq 60); do
        "$@"
        logged "$what" && return 0
    done
    return 1
}
age_gate() {
    drag "$slider_from_x" "$slider_y" "$slider_to_x" "$slider_y"
    click "$age_ok_x" "$age_ok_y"
}
until_logged "Consent: age set" age_gate || true
until_logged "Consent: server connection" click "$consent_yes_x" "$consent_yes_y" || true
until_logged "Tutorial: rider 3 chosen" click "$rider_x" "$rider_y" || true
until_logged "Tutorial: rider confirmed" click "$ok_x" "$ok_y" || true
# Each step of the guide takes only the swipe it asks for and ignores the others, so the four ways are dragged
# in turn until the guide hands the yard over.
swipes() {
    drag "$centre_x" "$centre_y" "$centre_x" $((centre_y - swipe))
    drag "$centre_x" "$centre_y" $((centre_x + swipe)) "$centre_y"
    drag "$centre_x" "$centre_y" "$centre_x" $((centre_y + swipe))
    drag "$centre_x" "$centre_y" $((centre_x - swipe)) "$centre_y"
}
until_logged "Tutorial: tutorial_complete" swipes || true
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=""

status=0
check() { logged "$1" || { echo "$2"; status=1; }; }
check "Consent: age set" "the drag and click on the age gate did not set an age"
check "Consent: server connection" "the click on the consent question did not answer it"
check "Tutorial: rider 3 chosen" "the click on the rider did not reach its button"
check "Tutorial: rider confirmed" "the click on OK did not reach its button"
check "Tutorial: tutorial_complete" "the drags did not take the guide to its end"
if [[ $status -ne 0 ]]; then
    tail -n 30 "$work/game.log"
else
    echo "every click and drag reached the game"
fi
exit $status
