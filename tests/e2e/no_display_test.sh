#!/usr/bin/env bash
# Without a display the program says so in one line on standard error and fails.
#
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

# A login session always has a runtime folder; without one the Wayland client library adds a
# complaint of its own.
runtime=$(mktemp -d)
e2e_at_exit 'rm -rf "$runtime"'
errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$runtime" \
  SDL_AUDIODRIVER=dummy timeout "$(e2e_scaled 30)" "$1" 2>&1 >/dev/null)
status=$?
((status != 0 && status != 124)) || e2e_fail "exit status $status, expected a failure"
lines=$(printf '%s\n' "$errors" | grep -c .)
((lines == 1)) || e2e_fail "expected one line on standard error, got $lines: $errors"
[[ "$errors" == *"cannot open a display"* ]] || e2e_fail "unexpected message: $errors"
echo "$errors"
