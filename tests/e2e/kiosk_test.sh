#!/usr/bin/env bash
# The real program in kiosk mode on a virtual screen: the start screen starts the show by itself,
# the closing slide stays full screen and leads back to the start screen, X and Esc do nothing,
# and the operator's Ctrl+Alt+Q ends it with status 0.
#
# Usage: kiosk_test.sh PROGRAM PICTURES_FOLDER
set -uo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
pictures=$2
e2e_work_folder

e2e_start_xvfb 1366x768
e2e_make_show "$work/show" "$program" 1
# The screens the test looks at stay up for seconds, however slowly a loaded machine lets it
# take screenshots: the start music outlasts the kiosk's own start delay, so the start screen
# stays until the kiosk starts the show, and slide 0 and the closing slide have long narrations.
e2e_long_clips "$work/show" Music:30 Title:30 Thankyou:20

# The start screen, centred: the title card (at whichever stage of its build-up with the music)
# with "Click to Start" in blue under it, both in the same screenshot.
stages=()
for stage in title_heading title_two_lines title_card; do
  convert "$pictures/$stage.jpg" "$work/$stage.png" && stages+=("$work/$stage.png")
done
start_screen_shown() {
  e2e_one_drawn "$window" 384 104 598 353 0.02 "${stages[@]}" || return 1
  e2e_crop "$work/screen.png" 613 480 140 22 "$work/prompt.png"
  (($(e2e_count_pixels "$work/prompt.png" 'b>0.8&&r<0.3&&g<0.3') >= 100))
}

SDL_AUDIODRIVER=dummy "$work/show/presentation" --kiosk=600 2>"$work/stderr" &
pid=$!
e2e_at_exit 'kill $pid 2>/dev/null'

window=$(e2e_wait_window " Presentation 1.0") || e2e_fail "the splash never appeared"
e2e_wait_geometry "$window" "0 0 1366 768" || e2e_fail "the start screen is not full screen"
e2e_expect 30 "no start screen with the title card and its prompt" start_screen_shown
cp "$work/screen.png" "$work/1-start-screen.png"

# Nobody clicks: slide 0 comes by itself, without the exit label in the corner.
e2e_expect 60 "the show did not start by itself" e2e_diagram_at "$pictures" 221 0 1 0.05
xdotool key Escape
xdotool key x
cp "$work/screen.png" "$work/2-slide-0.png"
# The exit label would be a dark "x" in the top left-hand corner.
e2e_crop "$work/screen.png" 0 0 30 30 "$work/corner.png"
(($(e2e_count_pixels "$work/corner.png" 'r+g+b<2.4') < 5)) || e2e_fail "the exit label is shown"

# The closing slide, full screen, then the start screen again.
e2e_wait_picture "$window" "$pictures/thank_you.jpg" 375 56 120 ||
  e2e_fail "no closing slide in full screen"
cp "$work/screen.png" "$work/3-closing.png"
e2e_expect 60 "the start screen did not come back after the closing narration" start_screen_shown
cp "$work/screen.png" "$work/4-start-screen-again.png"
kill -0 "$pid" 2>/dev/null || e2e_fail "the kiosk ended by itself"

# The operator holds Ctrl and Alt and presses Q.
xdotool keydown ctrl keydown alt key q keyup alt keyup ctrl
e2e_wait_exit "$pid" 10
status=$?
((status == 0)) || e2e_fail "Ctrl+Alt+Q: exit status $status: $(cat "$work/stderr")"
exit 0
