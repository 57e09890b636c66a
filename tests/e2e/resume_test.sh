#!/usr/bin/env bash
# Links to a slide and the place kept between viewings, in the real program: --slide 5 opens
# slide 5 at the start, Right goes on to slide 6, Esc ends the viewing there; the next run's start
# screen offers slide 6 ("Continue from slide 7", counted from 1 for the viewer) under "Click to
# Start", and a click on it opens slide 6; with --no-resume no offer is made. Screenshots are
# kept with E2E_KEEP=1.
#
# Usage: resume_test.sh PROGRAM PICTURES_FOLDER
set -uo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
pictures=$2
e2e_work_folder

e2e_start_xvfb 1366x768
e2e_make_show "$work/show" "$program" 2
# The start music outlasts the start screen, and the slides looked at outlast any wait.
e2e_long_clips "$work/show" Music:60 Graphic:60 Sum2:60
state=$XDG_STATE_HOME/voxtally-presentation/viewer-state

# The offer: blue text in the band under "Click to Start" (which ends at y 502).
offer_pixels() {
  e2e_screenshot "$work/screen.png" &&
    e2e_count_pixels "$work/screen.png[1366x40+0+510]" 'b>0.8&&r<0.3&&g<0.3'
}
# Waits for the start screen with its prompt, and keeps it as NAME.png.
start_screen() {
  e2e_wait_geometry "$window" "0 0 1366 768" || e2e_fail "$1: the start screen is not full screen"
  e2e_wait_start_prompt "$window" || e2e_fail "$1: no \"Click to Start\" prompt"
  e2e_wait_picture "$window" "$pictures/title_card.jpg" 384 104 ||
    e2e_fail "$1: the title card never completed"
  cp "$work/screen.png" "$work/$1.png"
}
# Slide 5 (the summary as a chart) and slide 6 (the summary in the browser) are 824 x 640
# pictures, centred at the top of the screen.
expect_slide() {
  e2e_wait_picture "$window" "$pictures/$2" 271 0 || e2e_fail "$1: $2 is not on screen"
  cp "$work/screen.png" "$work/$1.png"
}

# The first viewing: no place kept yet, so no offer; the link's slide, one step on, then Esc.
e2e_start_show 1 --slide 5
start_screen first-start
(($(offer_pixels) == 0)) || e2e_fail "the first start screen offers a place to continue from"
xdotool key shift
xdotool key Right
expect_slide linked-slide summary_chart.jpg
e2e_poll 30 e2e_next_shown 1366 || e2e_fail "slide 5's buttons never showed"
xdotool key Right
expect_slide next-slide summary_browser.jpg
e2e_end_show
grep -qx 'slide 6' "$state" || e2e_fail "the place kept is not slide 6: $(cat "$state")"

# The second viewing offers slide 6, and opens it.
e2e_start_show 2
start_screen offer
count=$(offer_pixels)
((count > 100)) || e2e_fail "no offer under \"Click to Start\" ($count blue pixels)"
cp "$work/screen.png" "$work/offer.png"
e2e_click "$window" 683 527
expect_slide continued summary_browser.jpg
e2e_end_show

# --no-resume: no offer, and the place kept stays as it was.
e2e_start_show 3 --no-resume
start_screen no-resume
(($(offer_pixels) == 0)) || e2e_fail "--no-resume offers a place to continue from"
e2e_end_show
grep -qx 'slide 6' "$state" || e2e_fail "--no-resume changed the place kept: $(cat "$state")"

for run in 1 2 3; do
  [[ ! -s $work/stderr$run ]] || e2e_fail "run $run wrote to standard error: $(cat "$work/stderr$run")"
done
echo "resume: --slide 5 opened slide 5, Esc on slide 6 was offered and opened on the next start"
