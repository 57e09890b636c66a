#!/usr/bin/env bash
# A program whose path is longer than the system can report (over 4096 characters) still finds
# the Sound folder beside it. The show sits at the end of a long chain of folders and is started
# from the folder above it as `show/presentation`: the start music must play (no line about a
# missing sound), and one line must say that the program's folder was taken from its name.
#
# Usage: long_path_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
e2e_work_folder
e2e_start_xvfb 1366x768
e2e_make_show "$work/show" "$program" 1
e2e_hold_start_screen "$work/show"
# Thirty folders of 150 characters: the chain is reached one relative step at a time.
name=$(printf 'f%.0s' {1..150})
cd "$work" || e2e_fail "no work folder"
for ((i = 0; i < 30; i++)); do
  mkdir "$name" && cd "$name" || e2e_fail "cannot make folder $i of the long chain"
done
mv "$work/show" . || e2e_fail "cannot move the show to the end of the chain"
length=$(($(pwd | wc -c) + 18))
((length > 4096)) || e2e_fail "the program's path is only $length characters"

SDL_AUDIODRIVER=dummy show/presentation 2>"$work/stderr" &
pid=$!
e2e_at_exit '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null'
# "Click to Start" in blue, centred at y 480 of the full screen, once the music was handed over.
e2e_wait_start_prompt ||
  e2e_fail "no start screen with its prompt: $(cat "$work/stderr")"
kill -TERM "$pid"
e2e_wait_exit "$pid" 10 || e2e_fail "the program did not end well on SIGTERM"
pid=""
cd "$work" || exit 1
# A sanitizer's runtime cannot read the long name either, and says so in a line of its own.
grep -v '^==[0-9]*==WARNING: reading executable name failed' "$work/stderr" >"$work/errors"
expected="presentation: cannot tell the program's own folder*: looking for the Sound folder beside the name it was started by"
errors=$(cat "$work/errors")
[[ $(grep -c . "$work/errors") == 1 && "$errors" == $expected ]] ||
  e2e_fail "expected one line saying where the Sound folder was looked for, got: $errors"
echo "path of $length characters: $errors"
