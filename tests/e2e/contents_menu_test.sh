#!/usr/bin/env bash
# The contents menu in the real program: G on slide 5 opens the list of slides over the stage with
# slide 5 marked, Down moves the mark, a click on slide 12's row sets slide 12 up, and Esc closes
# the menu again without ending the program. Screenshots are kept with E2E_KEEP=1.
#
# Usage: contents_menu_test.sh PROGRAM PICTURES_FOLDER
set -uo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
pictures=$2
e2e_work_folder

e2e_start_xvfb 1366x768
e2e_make_show "$work/show" "$program" 2
# The start music outlasts the start screen, and the slides looked at outlast any wait.
e2e_long_clips "$work/show" Music:60 Graphic:60 Tra:60

# On a 1366 x 768 screen the menu's panel is 1040 pixels wide from x 163, its rows 51 or 52
# pixels high from y 72 in two columns of 500 from x 175 and 691: slide N of the first column
# from y 72 + 51.4 N.
panel='abs(r-0.118)<0.03&&abs(g-0.176)<0.03&&abs(b-0.235)<0.03'
marked='abs(r-0.2)<0.03&&abs(g-0.345)<0.03&&abs(b-0.494)<0.03'
row_top() { echo $((72 + $1 * 514 / 10)); }
# The panel's heading, and the marked row's colour on the row of slide $1.
menu_open() { e2e_wait_pixels "$window" 170 20 1000 40 "$panel" 20000 "$@"; }
marked_row() { e2e_wait_pixels "$window" 180 $(($(row_top "$1") + 4)) 480 40 "$marked" 3000; }
keep() { cp "$work/screen.png" "$work/$1.png"; }

e2e_start_show 1 --slide 5
e2e_wait_geometry "$window" "0 0 1366 768" || e2e_fail "the start screen is not full screen"
e2e_wait_start_prompt "$window" || e2e_fail "no \"Click to Start\" prompt"
xdotool key Right
# Slide 5, the summary as a chart: 824 x 640, centred at the top.
e2e_wait_picture "$window" "$pictures/summary_chart.jpg" 271 0 || e2e_fail "slide 5 is not on screen"

xdotool key g
menu_open || e2e_fail "G opened no menu"
marked_row 5 || e2e_fail "slide 5 is not marked"
keep menu
xdotool key Down
marked_row 6 || e2e_fail "Down did not move the mark to slide 6"
keep moved

# Slide 12, daily usage as a table: 800 x 640, centred at the top.
e2e_click "$window" 425 $(($(row_top 12) + 25))
e2e_wait_picture "$window" "$pictures/daily_usage_table.jpg" 283 0 || e2e_fail "the click did not open slide 12"
keep jumped

xdotool key g
menu_open || e2e_fail "G opened no menu on slide 12"
marked_row 12 || e2e_fail "slide 12 is not marked"
keep menu-again
xdotool key Escape
e2e_wait_picture "$window" "$pictures/daily_usage_table.jpg" 283 0 || e2e_fail "Esc did not close the menu"
keep closed
kill -0 "$pid" 2>/dev/null || e2e_fail "Esc in the menu ended the program"

e2e_end_show
[[ ! -s $work/stderr1 ]] || e2e_fail "the program wrote to standard error: $(cat "$work/stderr1")"
echo "contents menu: G opened it on slide 5, a click opened slide 12, Esc closed it"
