# Helpers for driving the real program under a virtual X server. Source this file from a test
# script run by bash; every helper fails (non-zero status, a line on stderr) rather than hangs.
#
#   e2e_at_exit COMMAND                run COMMAND (with eval) when the script exits, latest first;
#                                      E2E_STATUS then holds the script's exit status
#   e2e_work_folder                    make a new folder and set `work` to it; it is removed when
#                                      the script exits, unless it failed or E2E_KEEP is set
#   e2e_start_xvfb [WIDTHxHEIGHT]      start Xvfb on a free display and export DISPLAY; it stops
#                                      when the script exits (default screen 1366x768)
#   e2e_make_show DIR BINARY [SECONDS] copy the program into DIR with a Sound folder of short
#                                      tones: every clip of the show, about SECONDS long
#                                      (whole seconds, default 2)
#   e2e_wait_window NAME [SECONDS]     print the id of the visible window with exactly this name
#   e2e_client_geometry ID             print "X Y WIDTH HEIGHT" of a window's client area
#   e2e_screenshot FILE                save the whole screen
#   e2e_crop FILE X Y WIDTH HEIGHT OUT save part of an image
#   e2e_difference A B                 print the RMS difference of two images, 0 (same) to 1
#   e2e_count_pixels FILE CONDITION    print how many pixels satisfy an ImageMagick -fx condition
#                                      on r, g, b (0 to 1), e.g. 'b>0.6&&r<0.3'
#   e2e_wait_exit PID [SECONDS]        wait for a process started by this script; its exit status
#   e2e_fail MESSAGE                   say what failed and exit 1

E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
E2E_SOUND_SOURCE="$E2E_DIR/../../Sound"
E2E_TONE="$E2E_DIR/../fixtures/tone_1s.mp3"
E2E_XVFB_PID=""
E2E_AT_EXIT=()

# Under LeakSanitizer, leaks inside the system libraries are not the program's.
export LSAN_OPTIONS="suppressions=$E2E_DIR/lsan_suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

e2e_run_at_exit() {
  E2E_STATUS=$?
  local i
  for ((i = ${#E2E_AT_EXIT[@]} - 1; i >= 0; i--)); do
    eval "${E2E_AT_EXIT[i]}"
  done
}
trap e2e_run_at_exit EXIT

e2e_at_exit() {
  E2E_AT_EXIT+=("$1")
}

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

e2e_work_folder() {
  work=$(mktemp -d)
  e2e_at_exit 'if ((E2E_STATUS == 0)) && [[ -z "${E2E_KEEP:-}" ]]; then rm -rf "$work"; else echo "kept: $work" >&2; fi'
}

e2e_stop_xvfb() {
  if [[ -n "$E2E_XVFB_PID" ]]; then
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
    E2E_XVFB_PID=""
  fi
}

# Xvfb picks a free display itself and writes its number to the descriptor it is given. Without
# -noreset the server resets when its last client leaves, as the readiness check below does, and
# refuses a program that connects during the reset (seen under load, with tests run in parallel).
e2e_start_xvfb() {
  local screen=${1:-1366x768} numberFile
  numberFile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$numberFile" 2>/dev/null &
  E2E_XVFB_PID=$!
  e2e_at_exit e2e_stop_xvfb
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    if [[ -s "$numberFile" ]]; then
      export DISPLAY=":$(tr -d '[:space:]' <"$numberFile")"
      rm -f "$numberFile"
      xdpyinfo >/dev/null 2>&1 && return 0
    fi
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$numberFile"
  e2e_fail "Xvfb did not start"
}

# The one-second tone has no header of its own, so copies of it joined end to end play as one
# longer clip.
e2e_make_show() {
  local dir=$1 binary=$2 seconds=${3:-2} clip source i
  mkdir -p "$dir/Sound" && cp "$binary" "$dir/" || e2e_fail "cannot make a show in $dir"
  clip="$dir/clip.mp3"
  : >"$clip"
  for ((i = 0; i < seconds; i++)); do
    cat "$E2E_TONE" >>"$clip"
  done
  for source in "$E2E_SOUND_SOURCE"/*.mp3; do
    cp "$clip" "$dir/Sound/$(basename "$source")"
  done
  rm -f "$clip"
}

e2e_wait_window() {
  local name=$1 seconds=${2:-10} id tries
  for ((tries = 0; tries < seconds * 10; tries++)); do
    for id in $(xdotool search --onlyvisible --name "" 2>/dev/null); do
      if [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$name" ]]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  echo "no visible window named \"$name\" within $seconds s" >&2
  return 1
}

e2e_client_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { x = $NF }
    /Absolute upper-left Y:/ { y = $NF }
    /^ *Width:/ { w = $NF }
    /^ *Height:/ { h = $NF }
    END { print x, y, w, h }'
}

e2e_screenshot() {
  import -window root "$1"
}

e2e_crop() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage "$6"
}

e2e_difference() {
  compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}

e2e_count_pixels() {
  convert "$1" -fx "($2)?1:0" -format '%[fx:round(mean*w*h)]' info:
}

e2e_wait_exit() {
  local pid=$1 seconds=${2:-10} tries
  for ((tries = 0; tries < seconds * 10; tries++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      return $?
    fi
    sleep 0.1
  done
  echo "process $pid still running after $seconds s" >&2
  kill "$pid" 2>/dev/null
  return 124
}
