#!/usr/bin/env bash
# The real program on screens and desktops that are not the design screen, and on a desktop that
# changes under it, each a virtual X server with no window manager unless said:
#   large_screens  1920 x 1080 and 2560 x 1440: the stage is scaled to fill the screen (1.40625
#                  and 1.875), the start screen and slide 0's picture centred at the scaled size.
#   wm_killed      openbox killed during the splash (which offers no maximising): full screen
#                  still covers exactly the screen, and a click on "Click to Start" lands.
#   xft_dpi        an absurd Xft.dpi (10000) is ignored with one line on standard error; at 144
#                  full screen covers exactly the 1366 x 768 screen, not a pixel more.
#   xrandr         the screen resized while full screen: the window follows it, and the start
#                  screen is centred on it at once.
#   small_screen   1024 x 768: on every slide each button is drawn whole, as its own picture
#                  (ground and border included), though the slide's picture reaches the button
#                  row.
#
# Usage: screens_test.sh MODE PROGRAM PICTURES_FOLDER
set -uo pipefail
source "$(dirname "$0")/lib.sh"

mode=$1
program=$2
pictures=$3
pid=""
e2e_work_folder

wait_geometry() {
  e2e_wait_geometry "$window" "$1" 30 || e2e_fail "$2"
}

# The start prompt's blue text is drawn around a point of the screen, at a scale.
wait_prompt() {
  local x=$1 y=$2 scale=$3 box
  box=$(awk -v s="$scale" 'BEGIN { printf "%d %d %d", 120 * s, 24 * s, 100 * s * s }')
  read -r bw bh minimum <<<"$box"
  e2e_wait_pixels root $((x - bw / 2)) $((y - bh / 2)) "$bw" "$bh" 'b>0.6&&r<0.3&&g<0.3' \
    "$minimum" || e2e_fail "no start prompt at ($x, $y)"
}

# A screen of WIDTH x HEIGHT: full screen covers it, and the start screen and slide 0 are those
# of the design screen scaled by SCALE, centred.
fills_screen() {
  local width=$1 height=$2 scale=$3 name=$4
  e2e_start_xvfb "${width}x$height"
  e2e_start_show "$name"
  wait_geometry "0 0 $width $height" "full screen does not cover the ${width}x$height screen"
  wait_prompt $((width / 2)) "$(awk -v s="$scale" 'BEGIN { printf "%d", 492 * s }')" "$scale"
  e2e_screenshot "$work/start_screen_$name.png"
  e2e_click root $((width / 2)) "$(awk -v s="$scale" 'BEGIN { printf "%d", 492 * s }')"
  # Without a frame the splash was not tall: the picture is at Top 0, centred on the screen.
  e2e_expect 30 "slide 0's picture is not centred at scale $scale" \
    e2e_diagram_at "$pictures" "$(awk -v s="$scale" 'BEGIN { printf "%d", 221 * s + 0.5 }')" 0 "$scale" 0.03
  e2e_screenshot "$work/slide_0_$name.png"
  e2e_end_show
  e2e_stop_xvfb
}

# The buttons of the row at the top right of a full-screen window WIDTH pixels wide at scale 1:
# name, pixels from the right edge to the button's left, width.
buttons=(autoplay_off:172:46 back:116:46 replay:70:19 next:52:46)

# True when every button shown on slide SLIDE (all but Back on slide 0) is drawn whole at the top
# of a screen WIDTH pixels wide, and the rest of the screen differs from the picture PREVIOUS of
# the slide before (none for slide 0): the step has landed. Keeps the rest of the screen in
# $work/below.png.
slide_buttons_whole() {
  local width=$1 slide=$2 previous=$3 button name from size difference
  e2e_screenshot "$work/screen.png" || return 1
  for button in "${buttons[@]}"; do
    IFS=: read -r name from size <<<"$button"
    [[ $slide == 0 && $name == back ]] && continue
    e2e_crop "$work/screen.png" $((width - from)) 8 "$size" 46 "$work/drawn_$name.png"
    difference=$(e2e_difference "$work/drawn_$name.png" "$work/$name.png")
    [[ -n "$difference" ]] && awk "BEGIN { exit !($difference < 0.03) }" || return 1
  done
  e2e_crop "$work/screen.png" 0 62 "$width" 706 "$work/below.png"
  [[ -z "$previous" ]] && return 0
  difference=$(e2e_difference "$work/below.png" "$previous")
  [[ -n "$difference" ]] && awk "BEGIN { exit !($difference > 0.01) }"
}

e2e_make_show "$work/show" "$program" 1
e2e_long_clips "$work/show" Music:120 Title:120

case "$mode" in
large_screens)
  fills_screen 1920 1080 1.40625 1920
  fills_screen 2560 1440 1.875 2560
  ;;

wm_killed)
  e2e_start_xvfb 1366x768
  e2e_start_openbox
  e2e_start_show
  e2e_expect 30 "the splash got no frame" e2e_framed "$window"
  # The fixed-size splash offers no maximising.
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  [[ "$actions" == *MINIMIZE* && "$actions" != *MAXIMIZE* ]] ||
    e2e_fail "the splash's allowed actions: $actions"
  kill -KILL "$E2E_OPENBOX_PID"
  wait_geometry "0 0 1366 768" "full screen does not cover the screen after openbox was killed"
  wait_prompt 683 492 1
  e2e_screenshot "$work/start_screen.png"
  e2e_click root 683 492
  # The framed splash was taller than 10000 twips: the picture is at Top 72 px.
  e2e_expect 30 "slide 0's picture is not at (221, 72)" e2e_diagram_at "$pictures" 221 72 1 0.03
  e2e_screenshot "$work/slide_0.png"
  e2e_end_show
  ;;

xft_dpi)
  e2e_start_xvfb 1366x768
  echo "Xft.dpi: 10000" | xrdb -merge
  e2e_start_show _10000
  read -r _ _ w h < <(e2e_client_geometry "$window")
  ((w == 793 && h == 657)) || e2e_fail "splash client ${w}x$h px with Xft.dpi 10000, expected 793x657"
  wait_geometry "0 0 1366 768" "full screen does not cover the screen with Xft.dpi 10000"
  wait_prompt 683 492 1
  e2e_end_show
  lines=$(grep -c . "$work/stderr_10000")
  grep -q "Xft.dpi" "$work/stderr_10000" && ((lines == 1)) ||
    e2e_fail "expected one line about Xft.dpi, got: $(cat "$work/stderr_10000")"
  rm "$work/stderr_10000"

  echo "Xft.dpi: 144" | xrdb -merge
  e2e_start_show _144
  read -r _ _ w h < <(e2e_client_geometry "$window")
  ((w == 1190 && h == 986)) || e2e_fail "splash client ${w}x$h px at Xft.dpi 144, expected 1190x986"
  wait_geometry "0 0 1366 768" "full screen at Xft.dpi 144 does not cover exactly the screen"
  # The logical screen is 911 x 512: the prompt is centred at 455.5 x 1.5.
  wait_prompt 683 738 1.5
  e2e_screenshot "$work/start_screen_144.png"
  e2e_end_show
  ;;

xrandr)
  e2e_start_xvfb 1920x1080
  for size in 1366x768 1024x600; do
    xrandr --newmode "$size" 0 "${size%x*}" 0 0 0 "${size#*x}" 0 0 0 &&
      xrandr --addmode screen "$size" || e2e_fail "cannot add the mode $size"
  done
  xrandr --output screen --mode 1366x768 || e2e_fail "cannot set the mode 1366x768"
  e2e_start_show
  wait_geometry "0 0 1366 768" "full screen never came"
  wait_prompt 683 492 1
  xrandr --output screen --mode 1024x600 || e2e_fail "cannot set the mode 1024x600"
  wait_geometry "0 0 1024 600" "full screen did not follow the screen to 1024x600"
  # The start screen is centred on the new width at once.
  wait_prompt 512 492 1
  e2e_screenshot "$work/start_screen_1024x600.png"
  xrandr --output screen --mode 1920x1080 || e2e_fail "cannot set the mode 1920x1080"
  wait_geometry "0 0 1920 1080" "full screen did not follow the screen to 1920x1080"
  wait_prompt 960 692 1.40625
  e2e_screenshot "$work/start_screen_1920x1080.png"
  e2e_end_show
  ;;

small_screen)
  e2e_start_xvfb 1024x768
  for button in "${buttons[@]}"; do
    convert "$pictures/${button%%:*}.jpg" "$work/${button%%:*}.png" || e2e_fail "no $button picture"
  done
  e2e_start_show
  wait_geometry "0 0 1024 768" "full screen does not cover the 1024x768 screen"
  wait_prompt 512 492 1
  # Auto-play off, so that every slide stays until the next step.
  xdotool key shift
  e2e_click root 512 492
  previous=""
  for ((slide = 0; slide < 24; slide++)); do
    e2e_expect 30 "slide $slide: a button is not drawn whole (see $work/screen.png)" \
      slide_buttons_whole 1024 "$slide" "$previous"
    cp "$work/screen.png" "$work/slide_$slide.png"
    cp "$work/below.png" "$work/below_$slide.png"
    previous="$work/below_$slide.png"
    ((slide == 23)) || xdotool key Right
  done
  e2e_end_show
  ;;

*) e2e_fail "unknown mode $mode" ;;
esac

for f in "$work"/stderr*; do
  [[ ! -s "$f" ]] || e2e_fail "standard error: $(cat "$f")"
done
echo "$mode: passed"
