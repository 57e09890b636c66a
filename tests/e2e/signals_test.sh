#!/usr/bin/env bash
# Signals as programs usually handle them, in every build alike: SIGTERM and SIGINT end the show
# through its normal end with status 0, a second one at once; a signal the program does not use
# keeps its default action (SIGALRM ends it as "Alarm clock", status 142, SIGUSR1 as 138), and
# none is swallowed.
#
# Usage: signals_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
e2e_work_folder
e2e_start_xvfb 1366x768
e2e_make_show "$work/show" "$program" 1
e2e_hold_start_screen "$work/show"

# signals sent, one after the other    exit status expected
cases=(
  "TERM                                 0"
  "INT                                  0"
  "INT INT                              0"
  "ALRM                                 142"
  "USR1                                 138"
)
for case in "${cases[@]}"; do
  read -ra words <<<"$case"
  expected=${words[-1]}
  signals=("${words[@]:0:${#words[@]}-1}")
  SDL_AUDIODRIVER=dummy "$work/show/presentation" 2>"$work/stderr" &
  pid=$!
  e2e_at_exit '[[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null'
  # "Click to Start" in blue, centred at y 480 of the full screen.
  e2e_wait_start_prompt ||
    e2e_fail "${signals[*]}: no start screen: $(cat "$work/stderr")"
  for signal in "${signals[@]}"; do kill -"$signal" "$pid"; done
  e2e_wait_exit "$pid" 10
  status=$?
  pid=""
  ((status == expected)) ||
    e2e_fail "${signals[*]}: exit status $status, expected $expected: $(cat "$work/stderr")"
  echo "${signals[*]}: status $status"
done
