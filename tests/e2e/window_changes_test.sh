#!/usr/bin/env bash
# The window changes in one step: every distinct picture of the screen is captured across the
# three changes of the window (the splash appears, the splash becomes full screen, full screen
# becomes the closing window), and each one is a finished state: the screen as it was before the
# change or as it is after it, never a picture in between. Before the splash appears that is the
# empty desktop. The start screen builds its title card up with the music, so each of its stages
# is a finished state of its own.
#   bare            no window manager
#   window_manager  under openbox, which frames the splash and the closing window
#
# Usage: window_changes_test.sh MODE PROGRAM FRAME_CAPTURE PICTURES_FOLDER
set -uo pipefail
source "$(dirname "$0")/lib.sh"

mode=$1
program=$2
frame_capture=$3
pictures=$4
pid=""
capture_pid=""
e2e_work_folder

# Starts capturing every distinct picture of the screen into FOLDER; returns once the first one,
# the screen before the change, is held.
capture_start() {
  capture_folder=$1
  mkdir -p "$capture_folder"
  : >"$capture_folder.out"
  "$frame_capture" "$(e2e_scaled 120)" "$capture_folder" >"$capture_folder.out" &
  capture_pid=$!
  e2e_at_exit "kill $capture_pid 2>/dev/null"
  e2e_expect 30 "the frame capture did not start" grep -q started "$capture_folder.out"
}

capture_stop() {
  kill -TERM "$capture_pid"
  wait "$capture_pid" || e2e_fail "the frame capture failed"
}

# The captured pictures, oldest first, one a line.
captured() { find "$capture_folder" -name '*.ppm' | sort; }

# What a failed check saw: each picture's name (its number and milliseconds).
listing() { captured | xargs -n1 basename | tr '\n' ' '; }

# The splash's title picture and credit line are drawn at their places in the client area whose
# top-left corner is at (LEFT, TOP) of a captured picture.
splash_drawn() {
  local picture=$1 left=$2 top=$3 blue
  e2e_crop "$picture" $((left + 96)) $((top + 104)) 598 353 "$work/title.png"
  e2e_difference "$work/title.png" "$pictures/title_heading.jpg" |
    awk '{ exit !($1 < 0.02) }' || return 1
  e2e_crop "$picture" $((left + 586)) $((top + 598)) 110 16 "$work/credit.png"
  blue=$(e2e_count_pixels "$work/credit.png" 'r<0.3&&g<0.3&&b>0.6')
  ((blue > 40))
}

# The start screen: the start prompt's blue text around (683, 492) of a captured picture, and the
# title card at (384, 104) at one of its stages; prints the stage's number.
title_stages=(title_heading title_two_lines title_card)
start_screen_stage() {
  local stage
  e2e_crop "$1" 623 480 120 24 "$work/prompt.png"
  (($(e2e_count_pixels "$work/prompt.png" 'b>0.6&&r<0.3&&g<0.3') > 100)) || return 1
  e2e_crop "$1" 384 104 598 353 "$work/title.png"
  for stage in "${!title_stages[@]}"; do
    if e2e_difference "$work/title.png" "$pictures/${title_stages[stage]}.jpg" |
      awk '{ exit !($1 < 0.02) }'; then
      echo "$stage"
      return 0
    fi
  done
  return 1
}

# Nothing but the desktop: a screen of one colour.
desktop_only() { [[ $(identify -format '%k' "$1") == 1 ]]; }

# Every clip lasts a minute: no narration ends and nothing moves on by itself while the
# pictures are captured.
e2e_make_show "$work/show" "$program" 60

e2e_start_xvfb 1366x768
[[ "$mode" == window_manager ]] && e2e_start_openbox
[[ "$mode" == bare || "$mode" == window_manager ]] || e2e_fail "unknown mode $mode"
# The pointer rests where no element has a tooltip, in full screen and outside the windows.
xdotool mousemove 1365 767

# (a) and (b): from the empty desktop to the splash, and from the splash to the start screen.
capture_start "$work/start"
e2e_start_show
read -r left top width height < <(e2e_client_geometry "$window")
e2e_wait_geometry "$window" "0 0 1366 768" 30 || e2e_fail "full screen never came"
e2e_wait_pixels root 623 480 120 24 'b>0.6&&r<0.3&&g<0.3' 100 || e2e_fail "no start prompt"
capture_stop
mapfile -t frames < <(captured)
((${#frames[@]} >= 3)) ||
  e2e_fail "${#frames[@]} pictures from the desktop to the start screen, expected 3 or more:" \
    "$(listing)"
desktop_only "${frames[0]}" || e2e_fail "the first picture is not the empty desktop: $(listing)"
splash_drawn "${frames[1]}" "$left" "$top" ||
  e2e_fail "the second picture is not the whole splash: $(listing)"
# The window manager may repaint the splash's frame (its title bar as the splash takes the
# focus): that is the whole splash again, a finished state too.
first_start_screen=2
while ((first_start_screen < ${#frames[@]})) &&
  splash_drawn "${frames[first_start_screen]}" "$left" "$top"; do
  ((first_start_screen++))
done
((first_start_screen < ${#frames[@]})) || e2e_fail "no start screen was captured: $(listing)"
# Then start screens only, each a later stage of the title card than the one before.
last_stage=-1
for ((i = first_start_screen; i < ${#frames[@]}; i++)); do
  stage=$(start_screen_stage "${frames[i]}") ||
    e2e_fail "picture $((i + 1)) is not a whole start screen: $(listing)"
  ((stage > last_stage)) ||
    e2e_fail "picture $((i + 1)) repeats or undoes the title card's build-up: $(listing)"
  last_stage=$stage
done
echo "splash and full screen: each came in one step"

# (c): on to the last slide, then from full screen to the closing window. Right acts once the
# slide's first cue tick has shown the start label again, which the Next button shows; it is
# pressed only then, and the last slide is judged on the same screenshot, so no press goes past
# it. The last slide's picture is centred, at the top, or at 72 px where the framed splash was
# taller than 10000 twips.
e2e_click root 683 492
xdotool mousemove 1365 767
last_top=0
[[ "$mode" == window_manager ]] && last_top=72
# The closing slide's picture is at (88, 56) of the closing window's client area, or as low as the
# slides' where the framed splash was taller.
closing_top=56
[[ "$mode" == window_manager ]] && closing_top=72
convert "$pictures/schedule_email.jpg" "$work/last_slide.png"
last_slide_ticked() {
  local difference
  e2e_next_shown 1366 || return 1
  e2e_crop "$work/screen.png" 283 "$last_top" 800 641 "$work/drawn.png"
  difference=$(e2e_difference "$work/drawn.png" "$work/last_slide.png")
  awk "BEGIN { exit !($difference < 0.02) }" && return 0
  xdotool key Right
  return 1
}
e2e_expect 180 "the last slide never came with its first cue tick" last_slide_ticked
# It stands still now, and Right acts.
capture_start "$work/closing"
xdotool key Right
e2e_wait_geometry "$window" "$left $top $width $height" 30 ||
  e2e_fail "the closing window did not come back at the splash's place"
e2e_wait_picture "$window" "$pictures/thank_you.jpg" 88 "$closing_top" ||
  e2e_fail "the closing window does not show its picture"
capture_stop
mapfile -t frames < <(captured)
((${#frames[@]} == 2)) ||
  e2e_fail "${#frames[@]} pictures from the last slide to the closing window, expected 2: $(listing)"
e2e_crop "${frames[1]}" $((left + 88)) $((top + closing_top)) 617 367 "$work/thank_you.png"
e2e_difference "$work/thank_you.png" "$pictures/thank_you.jpg" | awk '{ exit !($1 < 0.02) }' ||
  e2e_fail "the second picture is not the closing window with its picture: $(listing)"
e2e_crop "${frames[1]}" $((left + 586)) $((top + 598)) 110 16 "$work/credit.png"
(($(e2e_count_pixels "$work/credit.png" 'r<0.3&&g<0.3&&b>0.6') > 40)) ||
  e2e_fail "the second picture is not the closing window with its credit line: $(listing)"
echo "closing window: came in one step"

e2e_end_show
[[ ! -s "$work/stderr" ]] || e2e_fail "standard error: $(cat "$work/stderr")"
echo "$mode: passed"
