#!/usr/bin/env bash
# Sound files that would block never stop the show. The real program runs with named pipes, which
# nobody writes to, in place of the start music and of slide 0's narration. The start screen must
# come up with its prompt, auto-play must go on through slide 0 to slide 1, and Esc must then end
# the program at once with status 0. Standard error holds one line for each pipe and nothing else.
#
# Usage: blocking_sound_test.sh PROGRAM PICTURES_FOLDER
set -uo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
pictures=$2
e2e_work_folder

e2e_start_xvfb 1366x768
e2e_make_show "$work/show" "$program" 1
sound=$work/show/Sound
rm "$sound/Music.mp3" "$sound/Title.mp3"
mkfifo "$sound/Music.mp3" "$sound/Title.mp3" || e2e_fail "cannot make named pipes"
# A longer wait clip keeps the start screen up for a while after the music has failed, and a
# long narration keeps slide 1 up.
for ((i = 0; i < 15; i++)); do cat "$E2E_TONE"; done >"$sound/Wait.mp3"
for ((i = 0; i < 60; i++)); do cat "$E2E_TONE"; done >"$sound/Main.mp3"

SDL_AUDIODRIVER=dummy "$work/show/presentation" 2>"$work/stderr" &
pid=$!
e2e_at_exit '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null'

e2e_wait_window " Presentation 1.0" >/dev/null || e2e_fail "the splash never appeared"

# The prompt is shown only after the start music has been handed to the player: "Click to Start"
# in blue, centred at y 480 of the full screen.
e2e_wait_start_prompt ||
  e2e_fail "no start screen with its prompt: $(cat "$work/stderr")"

# After the wait clip, auto-play sets up slide 0, whose narration cannot be played either, so the
# show goes on to slide 1: its banner at (275, 33).
e2e_wait_picture root "$pictures/banner_main_functions.jpg" 275 33 ||
  e2e_fail "the show never reached slide 1: $(cat "$work/stderr")"

xdotool key Escape
e2e_wait_exit "$pid" 5
status=$?
pid=""
((status == 0)) || e2e_fail "exit status $status after Esc: $(cat "$work/stderr")"

for name in Music.mp3 Title.mp3; do
  count=$(grep -c "/$name: not a regular file" "$work/stderr")
  ((count == 1)) || e2e_fail "$count lines about $name: $(cat "$work/stderr")"
done
lines=$(grep -c . "$work/stderr")
((lines == 2)) || e2e_fail "unexpected lines on standard error: $(cat "$work/stderr")"
echo "named pipes as sound files: the show went on to slide 1 and Esc ended it"
