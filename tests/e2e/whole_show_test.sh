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
: >"$work/show/Sound/Music.mp3"
for ((i = 0; i < 40; i++)); do cat "$E2E_TONE" >>"$work/show/Sound/Music.mp3"; done

SDL_AUDIODRIVER=dummy "$work/show/presentation" 2>"$work/stderr" &
pid=$!
e2e_at_exit 'kill $pid 2>/dev/null'

shot=0
# Waits until FILE is drawn at its natural size with its top-left corner at (X, Y) of the
# window's client area, keeping the matching screenshot.
expect_picture() {
  local file=$1 x=$2 y=$3 seconds=${4:-10} size left top width height tries difference=1
  size=$(identify -format '%w %h' "$pictures/$file")
  read -r width height <<<"$size"
  convert "$pictures/$file" "$work/expected.png"
  for ((tries = 0; tries < seconds * 5; tries++)); do
    read -r left top _ _ < <(e2e_client_geometry "$window")
    e2e_screenshot "$work/screen.png"
    e2e_crop "$work/screen.png" $((left + x)) $((top + y)) "$width" "$height" "$work/drawn.png"
    difference=$(e2e_difference "$work/drawn.png" "$work/expected.png")
    if awk "BEGIN { exit !($difference < 0.02) }"; then
      shot=$((shot + 1))
      cp "$work/screen.png" "$work/moment-$shot-${file%.jpg}.png"
      return 0
    fi
    sleep 0.2
  done
  e2e_fail "$file not drawn at ($x, $y) within $seconds s (difference $difference)"
}

# Waits for the window's client area to have this geometry.
expect_geometry() {
  local wanted=$1 seconds=$2 tries geometry
  for ((tries = 0; tries < seconds * 10; tries++)); do
    geometry=$(e2e_client_geometry "$window")
    [[ "$geometry" == "$wanted" ]] && return 0
    sleep 0.1
  done
  e2e_fail "window geometry $geometry, expected $wanted"
}

window=$(e2e_wait_window " Presentation 1.0" 10) || e2e_fail "the splash never appeared"
splash_geometry=$(e2e_client_geometry "$window")
expect_picture title_heading.jpg 96 104 5

# After 5.5 s the start screen covers the screen; the title card builds up with the music.
expect_geometry "0 0 1366 768" 10
expect_picture title_card.jpg 384 104 15
# "Click to Start" is centred at Top 7200 twips: blue text at y 480 around the middle.
e2e_crop "$work/screen.png" 613 480 140 22 "$work/prompt.png"
blue=$(e2e_count_pixels "$work/prompt.png" 'b>0.8&&r<0.3&&g<0.3')
((blue > 100)) || e2e_fail "no \"Click to Start\" prompt ($blue blue pixels)"

# Auto-play off (Shift) while stepping, so every slide stays until the next step.
xdotool key shift
xdotool mousemove 683 491 click 1
# Slide 0: the diagram, then from its first cue tick (narration over: s = 0) the 16-call list,
# which keeps the Top that set-up gave the taller diagram.
expect_picture call_list_16.jpg 186 0 10
# The buttons sit in a row at the top right: Back, Replay, Next.
back_x=1273 replay_x=1305 next_x=1337 buttons_y=31
xdotool key Right
expect_picture banner_main_functions.jpg 275 33 10
sleep 2.2 # the first cue tick shows the buttons again
xdotool mousemove $next_x $buttons_y click 1
expect_picture feature_list.jpg 251 0 10
sleep 2.2
xdotool mousemove $back_x $buttons_y click 1
expect_picture banner_main_functions.jpg 275 33 10
sleep 2.2
xdotool mousemove $replay_x $buttons_y click 1
expect_picture banner_main_functions.jpg 275 33 10
# Set up again while it holds the call list, slide 0 is placed by the list's height.
xdotool key Left
expect_picture call_list_16.jpg 186 33 10

# Auto-play on again: the show goes on by itself, through the wait clips, to the closing slide
# in the splash's window, and ends when the thank-you narration is over.
xdotool key shift
expect_picture summary_browser.jpg 271 0 60
expect_geometry "$splash_geometry" 150
expect_picture thank_you.jpg 88 56 10
e2e_wait_exit "$pid" 30
status=$?
((status == 0)) || e2e_fail "exit status $status at the end of the show"
[[ ! -s "$work/stderr" ]] || e2e_fail "standard error: $(cat "$work/stderr")"
echo "whole show played and ended by itself; $shot moments matched"
