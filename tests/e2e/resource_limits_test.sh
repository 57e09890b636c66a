#!/usr/bin/env bash
# Short of threads, memory or file descriptors, the show still runs: work meant for a worker
# thread (opening the fonts, decoding pictures ahead, reading sound files within a time limit)
# runs inline, and where sound cannot be had at all the show plays without it, saying so in one
# true line. For each limit the real program must come up to the start screen with its prompt,
# write that one line, and end with status 0 on SIGTERM. Short of memory, a picture may not be
# decodable either, depending on what the worker thread holds at that moment: the program names
# each such picture on a line of its own, and those lines are the only others allowed.
#
# The process limit does not hold for root, so as root the program runs as `nobody`; as anyone
# else those rows are skipped. Under a sanitizer (which maps terabytes and starts threads of its
# own) the test is skipped.
#
# Usage: resource_limits_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
if ldd "$program" | grep -Eq 'lib(a|t)san'; then
  echo "skipped: a sanitizer build cannot run under these limits"
  exit 0
fi
e2e_work_folder
chmod 755 "$work"
e2e_start_xvfb 1366x768
e2e_make_show "$work/show" "$program" 1
chmod -R a+rX "$work/show"
runtime=$work/runtime
mkdir -m 700 "$runtime"
as_user=()
if ((EUID == 0)); then
  chown nobody "$runtime"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

# limit (as prlimit takes it) | the line expected on standard error (an extended regular
# expression) | other lines allowed (the same) | needs a user of its own
rows=(
  "--nproc=1|^presentation: no sound device \(Couldn't create audio thread\), nor the silent output \(Couldn't create audio thread\): playing without sound$||user"
  "--as=73728000|^presentation: no sound device \(Couldn't create audio thread\), nor the silent output \(Couldn't create audio thread\): playing without sound$|^presentation: cannot show picture [a-z0-9_]+\.jpg: Out of memory$|"
)
for row in "${rows[@]}"; do
  IFS='|' read -r limit expected allowed user <<<"$row"
  if [[ -n "$user" && ${#as_user[@]} == 0 ]]; then
    echo "skipped $limit: needs root to run as another user"
    continue
  fi
  # Only standard input, output and error go to the program, whatever the test was given, so
  # that the file limit counts the program's own files.
  (
    for fd in /proc/$BASHPID/fd/*; do
      fd=${fd##*/}
      ((fd > 2)) && eval "exec $fd>&-"
    done
    cd "$work/show" && exec "${as_user[@]}" prlimit "$limit" -- env XDG_RUNTIME_DIR="$runtime" \
      SDL_AUDIODRIVER=dummy ./presentation
  ) 2>"$work/stderr" &
  pid=$!
  e2e_at_exit '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null'
  # "Click to Start" in blue, centred at y 480 of the full screen.
  e2e_wait_start_prompt ||
    e2e_fail "$limit: no start screen with its prompt: $(cat "$work/stderr")"
  kill -TERM "$pid"
  e2e_wait_exit "$pid" 10
  status=$?
  pid=""
  ((status == 0)) || e2e_fail "$limit: exit status $status after SIGTERM: $(cat "$work/stderr")"
  others=$(grep -Ev "$expected" "$work/stderr" | grep -cEv "${allowed:-^$}")
  [[ "$(grep -cE "$expected" "$work/stderr")" == 1 ]] && ((others == 0)) ||
    e2e_fail "$limit: expected one line matching /$expected/${allowed:+ and others only matching /$allowed/}, got: $(cat "$work/stderr")"
  echo "$limit: $(cat "$work/stderr")"
done
