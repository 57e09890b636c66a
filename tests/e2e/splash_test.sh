#!/usr/bin/env bash
# The real program on a virtual screen: its splash window appears with the right caption and
# size, shows the first stage of the title card and the credit line on white, and the X key ends
# the program with status 0 and nothing on standard error.
#
# Usage: splash_test.sh PROGRAM PICTURES_FOLDER
set -uo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
pictures=$2
e2e_work_folder

e2e_start_xvfb 1366x768
e2e_make_show "$work/show" "$program"

SDL_AUDIODRIVER=dummy "$work/show/presentation" 2>"$work/stderr" &
pid=$!
e2e_at_exit 'kill $pid 2>/dev/null'

window=$(e2e_wait_window " Presentation 1.0") || e2e_fail "the splash window never appeared"

# Start-up makes the window 11900 twips wide; no window manager means no frame.
read -r left top width height < <(e2e_client_geometry "$window")
[[ "$width $height" == "793 657" ]] ||
  e2e_fail "splash client area is ${width}x$height, expected 793x657"

# Image1 shows the first title stage at (1440, 1560) twips, at its natural size.
e2e_wait_picture "$window" "$pictures/title_heading.jpg" 96 104 ||
  e2e_fail "the splash does not show its title picture"
read -r left top <<<"$E2E_SHOT_AT"
cp "$work/screen.png" "$work/splash.png"

# The credit line, dark blue on white, right-aligned at (8790, 8970) twips.
e2e_crop "$work/splash.png" $((left + 586)) $((top + 598)) 110 16 "$work/credit.png"
blue=$(e2e_count_pixels "$work/credit.png" 'r<0.3&&g<0.3&&b>0.6')
((blue > 40)) || e2e_fail "no credit line at (586, 598): $blue dark blue pixels"

# Everything else on the client area is the white background.
for point in "10 10" "780 300" "300 560" "40 640"; do
  read -r x y <<<"$point"
  e2e_crop "$work/splash.png" $((left + x)) $((top + y)) 1 1 "$work/point.png"
  white=$(e2e_count_pixels "$work/point.png" 'r>0.99&&g>0.99&&b>0.99')
  ((white == 1)) || e2e_fail "client pixel ($x, $y) is not white"
done

xdotool key x
e2e_wait_exit "$pid"
status=$?
((status == 0)) || e2e_fail "exit status $status after the X key"
[[ ! -s "$work/stderr" ]] || e2e_fail "standard error: $(cat "$work/stderr")"
echo "splash drawn and X ended the program"
