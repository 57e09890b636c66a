#!/usr/bin/env bash
# The Windows program under Wine, on a virtual screen with a window manager (openbox), playing
# through Wine's own sound path (WASAPI) into an ALSA device that discards the sound:
#   steps  the splash is framed, with the program's icon and no maximising, 11900 twips wide
#          outside and centred (as Windows measures it); full screen comes at 5.5 s; a real click
#          on "Click to Start" shows slide 0's picture as the JPEG decodes; Right goes to slide 1
#          and Esc ends the program with status 0. Nothing on standard error.
#   whole  from a folder whose name has non-ASCII letters, with one-second clips, auto-play runs
#          through every slide to the closing window, and the program ends by itself with
#          status 0. Every sound file was found and played but one left empty on purpose, which
#          is reported by its Windows path: the only line on standard error.
#
# Usage: wine_test.sh MODE PROGRAM_FOLDER PICTURES_FOLDER
#   PROGRAM_FOLDER holds presentation.exe (its Sound folder is replaced by short clips).
set -uo pipefail
source "$(dirname "$0")/lib.sh"

mode=$1
program=$2/presentation.exe
pictures=$3
pid=""
e2e_work_folder

# The picture FILE is drawn at its own size with its top-left corner at X Y of the screen, pixel
# for pixel: the JPEG decoder built into the program (stb_image) and ImageMagick's (libjpeg-turbo)
# round a few pixels differently, by up to 3 of 255 levels, so each pixel may differ by 2 %.
picture_at() {
  local file=$1 x=$2 y=$3 width height
  read -r width height < <(identify -format '%w %h\n' "$file")
  import -window root -crop "${width}x$height+$x+$y" +repage "$work/drawn.png"
  E2E_DIFFERENCE=$(compare -metric AE -fuzz 2% "$work/drawn.png" "$file" null: 2>&1)
  [[ "$E2E_DIFFERENCE" == 0 ]]
}

# One of the frames of slide 0's office diagram is drawn with its top-left corner at X Y.
diagram_at() {
  local frame
  for frame in "$pictures"/diagram_*.jpg; do
    picture_at "$frame" "$1" "$2" && return 0
  done
  return 1
}

# The window's icon, as Wine hands it to the window manager (one 32 x 32 ARGB picture), has the
# pixels of the program's icon.
icon_shown() {
  xprop -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/.*= //' | tr ',' '\n' |
    tail -n +3 | while read -r argb; do printf '%06X\n' $((argb & 0xFFFFFF)); done >"$work/icon.txt"
  convert "$pictures/window_icon.bmp" -depth 8 txt:- |
    sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p' | cmp -s - "$work/icon.txt"
}

next_slide_drawn() {
  xdotool key Right
  e2e_poll 3 picture_at "$pictures/banner_main_functions.jpg" 275 72
}

# A Wine prefix of its own, made before the program starts so that making it costs the program
# no time; no installer prompts. Sound goes to an ALSA device that discards it, so Wine opens
# its usual Windows sound path rather than the program falling back to silence.
start_wine() {
  export HOME=$work/home WINEPREFIX=$work/home/.wine WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$HOME"
  printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
  wineboot -i >/dev/null 2>&1 || e2e_fail "cannot make a Wine prefix"
  wineserver -w
  e2e_at_exit 'wineserver -k 2>/dev/null'
}

# Starts the program in FOLDER and waits for its splash window.
start_program() {
  local folder=$1
  (cd "$folder" && exec wine ./presentation.exe) 2>"$work/stderr" &
  pid=$!
  e2e_at_exit "kill $pid 2>/dev/null"
  window=$(e2e_wait_window " Presentation 1.0" 60) || e2e_fail "the splash window never appeared"
}

# Windows' outer rectangle of the splash is what is 11900 twips (793 px) wide and centred. The
# program sees Wine's Windows frame, which the window manager's own frame replaces on screen: for
# a window of fixed size with a caption, 3 px on every side (SM_CXFIXEDFRAME) and a 19 px caption
# (SM_CYCAPTION) at Wine's default metrics. So the client area, as X sees it, is here:
outer_height=$((3 + 19 + 657 + 3))
splash="$(((1366 - 793) / 2 + 3)) $(((768 - outer_height) / 2 + 19 + 3)) $((793 - 6)) 657"

e2e_start_xvfb 1366x768
e2e_start_openbox
start_wine

case "$mode" in
steps)
  # One-second clips, but the start music and slide 0's narration last long enough to look at
  # the screen while they play, however loaded the machine.
  e2e_make_show "$work/show" "$program" 1
  e2e_long_clips "$work/show" Music:120 Title:120
  started=$(e2e_now_ms)
  start_program "$work/show"
  e2e_expect 30 "the splash got no frame" e2e_framed "$window"
  icon_shown || e2e_fail "the window's icon is not the program's"
  read -r fl fr ft fb < <(e2e_frame_extents "$window")
  ((ft > fb)) || e2e_fail "the splash has no title bar: frame $fl $fr $ft $fb"
  # The fixed-size splash offers no maximising, as on Windows (no maximise box).
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  [[ "$actions" == *MINIMIZE* && "$actions" != *MAXIMIZE* ]] ||
    e2e_fail "the splash's allowed actions: $actions"
  e2e_wait_geometry "$window" "$splash" 30 ||
    e2e_fail "the splash is not 11900 twips wide outside, 657 px high inside and centred"
  read -r x y _ _ < <(e2e_client_geometry "$window")
  e2e_expect 30 "the splash does not show its title picture" \
    picture_at "$pictures/title_heading.jpg" $((x + 96)) $((y + 104))
  e2e_screenshot "$work/splash.png"

  e2e_wait_geometry "$window" "0 0 1366 768" 30 || e2e_fail "full screen never came"
  seconds=$((($(e2e_now_ms) - started) / 1000))
  ((seconds >= 5)) || e2e_fail "full screen after $seconds s, before the splash's 5.5 s"
  ! e2e_framed "$window" || e2e_fail "frame in full screen: $(e2e_frame_extents "$window")"
  e2e_wait_pixels root 623 480 120 24 'b>0.6&&r<0.3&&g<0.3' 100 ||
    e2e_fail "no \"Click to Start\" prompt"
  e2e_screenshot "$work/start_screen.png"
  e2e_click root 683 492
  # The framed splash was taller than 10000 twips: every slide picture at Top 72 px.
  e2e_expect 30 "slide 0's picture is not at (221, 72)" diagram_at 221 72
  e2e_screenshot "$work/slide_0.png"

  # Right acts once slide 0's buttons are back and the window has the keyboard focus, which the
  # click gives it through the window manager: it is pressed until slide 1 is drawn.
  e2e_expect 30 "Right did not bring slide 1's picture at (275, 72)" next_slide_drawn
  e2e_screenshot "$work/slide_1.png"
  xdotool key Escape
  e2e_wait_exit "$pid" 10
  status=$?
  ((status == 0)) || e2e_fail "exit status $status after Esc"
  ;;

whole)
  folder="$work/Präsentation für Zürich – 演示"
  e2e_make_show "$folder" "$program" 1
  # The start music must outlast the start screen, or it would end the program before the click;
  # the closing narration lasts long enough to look at the closing window.
  for ((i = 0; i < 40; i++)); do cat "$E2E_TONE"; done >"$folder/Sound/Music.mp3"
  for ((i = 0; i < 10; i++)); do cat "$E2E_TONE"; done >"$folder/Sound/Thankyou.mp3"
  # One narration that cannot be played: the one line it is reported with names the file by the
  # program's folder followed by "\Sound\", as Windows writes the path.
  : >"$folder/Sound/Spec.mp3"
  expected_errors="presentation: cannot play Z:${folder//\//\\}\\Sound\\Spec.mp3: empty file"
  start_program "$folder"
  e2e_wait_geometry "$window" "$splash" 30 || e2e_fail "the splash is not at $splash"
  e2e_wait_geometry "$window" "0 0 1366 768" 30 || e2e_fail "full screen never came"
  e2e_wait_pixels root 623 480 120 24 'b>0.6&&r<0.3&&g<0.3' 100 ||
    e2e_fail "no \"Click to Start\" prompt"
  e2e_click root 683 492
  e2e_wait_geometry "$window" "$splash" 240 || e2e_fail "no closing window where the splash was"
  read -r x y _ _ <<<"$splash"
  # At Top 1080 twips, as every slide picture: the framed splash was taller than 10000 twips.
  e2e_expect 30 "the closing window does not show the thank-you picture" \
    picture_at "$pictures/thank_you.jpg" $((x + 88)) $((y + 72))
  e2e_screenshot "$work/closing.png"
  e2e_wait_exit "$pid" 60
  status=$?
  ((status == 0)) || e2e_fail "exit status $status at the end of the show"
  ;;

*) e2e_fail "unknown mode $mode" ;;
esac

# Lines end in CR LF, as text does on Windows.
errors=$(tr -d '\r' <"$work/stderr")
[[ "$errors" == "${expected_errors:-}" ]] ||
  e2e_fail "standard error: $errors; expected: ${expected_errors:-nothing}"
echo "$mode: passed"
