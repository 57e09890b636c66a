#!/usr/bin/env bash
# The real program plays a whole show on a virtual screen: the splash, the start screen started
# by a real click on "Click to Start", steps with the arrow keys and the Next, Back and Replay
# buttons, then auto-play through every slide to the closing slide, after which the program ends
# by itself with status 0.
#
# Usage: whole_show_test.sh PROGRAM PICTURES_FOLDER
set -uo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
pictures=$2
e2e_work_folder

e2e_start_xvfb 1366x768
e2e_make_show "$work/show" "$program" 1
# The start music must outlast the start screen, or it would end the program before the click.
# The slides the show passes through by itself that are looked at (the summary in the browser and
# the closing slide) stay up long enough to be seen however loaded the machine.
e2e_long_clips "$work/show" Music:40 Sum2:10 Thankyou:10

SDL_AUDIODRIVER=dummy "$work/show/presentation" 2>"$work/stderr" &
pid=$!
e2e_at_exit 'kill $pid 2>/dev/null'

window=$(e2e_wait_window " Presentation 1.0") || e2e_fail "the splash never appeared"
splash_geometry=$(e2e_client_geometry "$window")

shot=0
# Waits until the picture FILE is drawn at its natural size with its top-left corner at (X, Y)
# of the window's client area, keeping the matching screenshot.
expect_picture() {
  local file=$1 x=$2 y=$3 seconds=${4:-30}
  e2e_wait_picture "$window" "$pictures/$file" "$x" "$y" "$seconds" ||
    e2e_fail "expected $file on screen"
  shot=$((shot + 1))
  cp "$work/screen.png" "$work/moment-$shot-${file%.jpg}.png"
}

# Waits until the button showing FILE is drawn in the button row at the top right, then clicks
# its middle. A button that acted hides itself until the next cue tick. Next is drawn under the
# edge of Replay, hence the looser match; the other buttons differ from it far more.
press() {
  local file=$1 position x y width height
  position=$(e2e_find_picture "$window" "$pictures/$file" 1100 0 266 62 30 0.05) ||
    e2e_fail "no $file button to press"
  read -r x y <<<"$position"
  read -r width height < <(identify -format '%w %h\n' "$pictures/$file")
  e2e_click "$window" $((x + width / 2)) $((y + height / 2))
}

expect_picture title_heading.jpg 96 104

# After 5.5 s the start screen covers the screen; the title card builds up with the music.
e2e_wait_geometry "$window" "0 0 1366 768" || e2e_fail "the start screen is not full screen"
expect_picture title_card.jpg 384 104
# "Click to Start" is centred at Top 7200 twips: blue text at y 480 around the middle.
e2e_wait_start_prompt "$window" ||
  e2e_fail "no \"Click to Start\" prompt"

# Auto-play off (Shift) while stepping, so every slide stays until the next step.
xdotool key shift
e2e_click "$window" 683 491
# Slide 0: the diagram, then from its first cue tick (narration over: s = 0) the 16-call list,
# which keeps the Top that set-up gave the taller diagram.
expect_picture call_list_16.jpg 186 0
xdotool key Right
expect_picture banner_main_functions.jpg 275 33
press next.jpg
expect_picture feature_list.jpg 251 0
press back.jpg
expect_picture banner_main_functions.jpg 275 33
press replay.jpg
expect_picture banner_main_functions.jpg 275 33
# Set up again while it holds the call list, slide 0 is placed by the list's height.
xdotool key Left
expect_picture call_list_16.jpg 186 33

# Auto-play on again: the show goes on by itself, through the wait clips, to the closing slide
# in the splash's window, and ends when the thank-you narration is over.
xdotool key shift
expect_picture summary_browser.jpg 271 0 90
e2e_wait_geometry "$window" "$splash_geometry" 180 ||
  e2e_fail "no closing slide in the splash's window"
expect_picture thank_you.jpg 88 56
e2e_wait_exit "$pid"
status=$?
((status == 0)) || e2e_fail "exit status $status at the end of the show"
[[ ! -s "$work/stderr" ]] || e2e_fail "standard error: $(cat "$work/stderr")"
echo "whole show played and ended by itself; $shot moments matched"
