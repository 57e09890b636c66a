#!/usr/bin/env bash
# The real program on the desktops users have, each a virtual X server:
#   window_manager  one screen under openbox: the splash is framed, 11900 twips wide outside and
#                   centred; full screen has no frame; slide pictures sit at Top 1080 twips
#                   (72 px) because the framed splash was taller than 10000 twips; the closing
#                   window comes back framed at the splash's outer rectangle.
#   two_screens     two monitors, the primary one right of and lower than the other: the splash
#                   is centred on the primary monitor and full screen covers exactly it.
#   scale_2         a 2732 x 1536 screen whose desktop asks for a scale of 2 (Xft.dpi 192): the
#                   start screen looks like the 1366 x 768 one scaled up, and a click lands.
#
# Usage: desktop_test.sh MODE PROGRAM PICTURES_FOLDER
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
  local x=$1 y=$2 scale=$3
  e2e_wait_pixels root $((x - 60 * scale)) $((y - 12 * scale)) $((120 * scale)) $((24 * scale)) \
    'b>0.6&&r<0.3&&g<0.3' $((100 * scale * scale)) || e2e_fail "no start prompt at ($x, $y)"
}

# The screen, scaled down to 1366 x 768, looks like the start screen at scale 1.
like_scale_1() {
  e2e_screenshot "$work/start_screen_2.png" || return 1
  convert "$work/start_screen_2.png" -resize 1366x768 "$work/start_screen_2_down.png"
  difference=$(e2e_difference "$work/start_screen_2_down.png" "$work/start_screen_1.png")
  awk "BEGIN { exit !($difference < 0.02) }"
}

# One-second clips, but the start music and slide 0's narration last long enough to look at
# the screen while they play, however loaded the machine.
e2e_make_show "$work/show" "$program" 1
e2e_long_clips "$work/show" Music:120 Title:120

case "$mode" in
window_manager)
  e2e_start_xvfb 1366x768
  e2e_start_openbox
  e2e_start_show
  e2e_expect 30 "the splash got no frame" e2e_framed "$window"
  read -r fl fr ft fb < <(e2e_frame_extents "$window")
  ((ft > fb)) || e2e_fail "the splash has no title bar: frame $fl $fr $ft $fb"
  read -r x y w h < <(e2e_client_geometry "$window")
  outer="$((x - fl)) $((y - ft)) $((w + fl + fr)) $((h + ft + fb))"
  read -r ox oy ow oh <<<"$outer"
  ((ow == 793)) || e2e_fail "splash outer width $ow px, expected 793 (11900 twips, frame included)"
  ((h == 657)) || e2e_fail "splash client height $h px, expected 657"
  ((ox == (1366 - ow) / 2 && oy == (768 - oh) / 2)) || e2e_fail "splash at $outer, not centred"
  e2e_screenshot "$work/splash.png"

  wait_geometry "0 0 1366 768" "full screen never came"
  ! e2e_framed "$window" || e2e_fail "frame in full screen: $(e2e_frame_extents "$window")"
  wait_prompt 683 492 1
  e2e_screenshot "$work/start_screen.png"
  e2e_click root 683 492
  # The framed splash was 678 px = 10170 twips high: every slide picture at Top 72 px.
  e2e_expect 30 "slide 0's picture is not at (221, 72)" e2e_diagram_at "$pictures" 221 72 1
  e2e_screenshot "$work/slide_0.png"

  # On to the closing slide, which gives the window its frame back; Right acts once each slide's
  # first cue tick has passed, and in the closing window not at all.
  right_until_framed() {
    e2e_exited "$pid" && e2e_fail "the program ended before the closing slide"
    e2e_framed "$window" && return 0
    xdotool key Right
    return 1
  }
  e2e_expect 120 "the closing window never came" right_until_framed
  wait_geometry "$((ox + fl)) $((oy + ft)) $((ow - fl - fr)) $((oh - ft - fb))" \
    "the closing window is not at the splash's outer rectangle $outer"
  e2e_screenshot "$work/closing.png"
  e2e_wait_exit "$pid" 30 || e2e_fail "the program did not end after the thank-you narration"
  ;;

two_screens)
  e2e_start_xvfb 2390x900
  xrandr --setmonitor left 1024/270x768/203+0+0 none >/dev/null &&
    xrandr --setmonitor '*right' 1366/361x768/203+1024+132 none >/dev/null ||
    e2e_fail "cannot define two monitors"
  e2e_start_show
  wait_geometry "1310 187 793 657" "the splash is not centred on the primary monitor"
  wait_geometry "1024 132 1366 768" "full screen does not cover the primary monitor"
  wait_prompt $((1024 + 683)) $((132 + 492)) 1
  e2e_screenshot "$work/start_screen.png"
  e2e_click root $((1024 + 683)) $((132 + 492))
  e2e_expect 30 "slide 0's picture is not on the primary monitor" e2e_diagram_at "$pictures" $((1024 + 221)) 132 1
  e2e_end_show
  ;;

scale_2)
  # The same start screen at scale 1, to compare with, once its title card has built up with the
  # music: both screens are compared at that last stage, whenever each was looked at.
  e2e_start_xvfb 1366x768
  e2e_start_show 1
  wait_geometry "0 0 1366 768" "full screen never came at scale 1"
  wait_prompt 683 492 1
  e2e_wait_picture root "$pictures/title_card.jpg" 384 104 ||
    e2e_fail "the title card did not build up at scale 1"
  cp "$work/screen.png" "$work/start_screen_1.png"
  e2e_end_show
  e2e_stop_xvfb

  e2e_start_xvfb 2732x1536
  echo "Xft.dpi: 192" | xrdb -merge
  e2e_start_show 2
  read -r x y w h < <(e2e_client_geometry "$window")
  ((w == 1586 && h == 1314)) || e2e_fail "splash client ${w}x$h px at scale 2, expected 1586x1314"
  wait_geometry "0 0 2732 1536" "full screen never came at scale 2"
  wait_prompt 1366 984 2
  e2e_poll 30 like_scale_1 ||
    e2e_fail "the start screen at scale 2 differs from scale 1 scaled up: $difference"
  e2e_click root 1366 984
  e2e_expect 30 "slide 0's picture is not drawn at twice its size" e2e_diagram_at "$pictures" 442 0 2
  e2e_screenshot "$work/slide_0_scale_2.png"
  e2e_end_show
  ;;

*) e2e_fail "unknown mode $mode" ;;
esac

for f in "$work"/stderr*; do
  [[ ! -s "$f" ]] || e2e_fail "standard error: $(cat "$f")"
done
echo "$mode: passed"
