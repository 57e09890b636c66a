#!/usr/bin/env bash
# The show's window destroyed by another program of the desktop (`xdotool windowclose` in later
# xdotool, a session tool): the show ends cleanly with one line on standard error and status 0;
# in kiosk mode the window is made again, covering the screen with the show in it, as often as it
# is destroyed, and the operator's Ctrl+Alt+Q still ends it with status 0; the same under the
# openbox window manager, which framed the splash and forgets the window when it goes.
#
# Usage: window_destroyed_test.sh MODE PROGRAM DESTROY_WINDOW
#        (MODE: plain or kiosk, bare; plain_openbox or kiosk_openbox)
set -uo pipefail
source "$(dirname "$0")/lib.sh"

mode=$1
program=$2
destroy_window=$3
e2e_work_folder
e2e_start_xvfb 1366x768
[[ "$mode" == *_openbox ]] && e2e_start_openbox
e2e_make_show "$work/show" "$program" 1
# The start screen and slide 0 stay up for the whole test.
e2e_long_clips "$work/show" Music:120 Title:120

# A visible window of the program other than $1 covers the screen, and the show is drawn in it:
# white where neither the start screen nor a slide puts anything, and slide 0's picture or the
# start prompt in view. Sets `window` to it.
made_again() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [[ "$id" != "$1" && "$(e2e_client_geometry "$id")" == "0 0 1366 768" ]] || continue
    e2e_screenshot "$work/screen.png" || return 1
    e2e_crop "$work/screen.png" 20 100 150 300 "$work/margin.png"
    (($(e2e_count_pixels "$work/margin.png" 'r>0.95&&g>0.95&&b>0.95') == 150 * 300)) || return 1
    (($(e2e_count_pixels "$work/screen.png" 'r<0.5||g<0.5||b<0.5') > 1000)) || return 1
    window=$id
    return 0
  done
  return 1
}

lines_say_destroyed() {
  local expected=$1
  (($(grep -c . "$work/stderr") == expected)) &&
    (($(grep -c "window was destroyed by another program" "$work/stderr") == expected))
}

case "${mode%_openbox}" in
plain)
  e2e_start_show
  e2e_wait_start_prompt || e2e_fail "no start screen"
  "$destroy_window" "$window" || e2e_fail "could not destroy the window"
  e2e_wait_exit "$pid" 10
  status=$?
  ((status == 0)) || e2e_fail "exit status $status after the window was destroyed: $(cat "$work/stderr")"
  lines_say_destroyed 1 || e2e_fail "expected one line on standard error, got: $(cat "$work/stderr")"
  ;;

kiosk)
  SDL_AUDIODRIVER=dummy "$work/show/presentation" --kiosk=600 2>"$work/stderr" &
  pid=$!
  e2e_at_exit 'kill $pid 2>/dev/null'
  window=$(e2e_wait_window " Presentation 1.0") || e2e_fail "the splash never appeared"
  e2e_wait_start_prompt || e2e_fail "no start screen"
  # Twice: a window made again is watched as the first one was.
  for time in 1 2; do
    old=$window
    "$destroy_window" "$old" || e2e_fail "could not destroy the window ($time)"
    e2e_expect 30 "the window was not made again ($time): $(cat "$work/stderr")" made_again "$old"
    cp "$work/screen.png" "$work/made_again_$time.png"
    lines_say_destroyed "$time" ||
      e2e_fail "expected $time lines on standard error, got: $(cat "$work/stderr")"
  done
  xdotool key ctrl+alt+q
  e2e_wait_exit "$pid" 10
  status=$?
  ((status == 0)) || e2e_fail "exit status $status after Ctrl+Alt+Q: $(cat "$work/stderr")"
  lines_say_destroyed 2 || e2e_fail "standard error: $(cat "$work/stderr")"
  ;;

*) e2e_fail "unknown mode $mode" ;;
esac
echo "$mode: passed"
