# Helpers for driving the real program under a virtual X server. Source this file from a test
# script run by bash; every helper fails (non-zero status, a line on stderr) rather than hangs.
#
#   e2e_at_exit COMMAND                run COMMAND (with eval) when the script exits, latest first;
#                                      E2E_STATUS then holds the script's exit status
#   e2e_work_folder                    make a new folder and set `work` to it; it is removed when
#                                      the script exits, unless it failed or E2E_KEEP is set;
#                                      the shows started keep their place in $work/state
#   e2e_start_xvfb [WIDTHxHEIGHT]      start Xvfb on a free display and export DISPLAY; it stops
#                                      when the script exits (default screen 1366x768)
#   e2e_make_show DIR BINARY [SECONDS] copy the program into DIR with a Sound folder of short
#                                      tones: every clip of the show, about SECONDS long
#                                      (whole seconds, default 2)
#   e2e_scaled SECONDS                 print SECONDS times E2E_TIME_SCALE, rounded up
#   e2e_poll SECONDS COMMAND...       run COMMAND until it succeeds, a few times a second; fails
#                                      once SECONDS (scaled, wall clock) have passed without
#                                      success
#   e2e_wait_window NAME [SECONDS]     print the id of the visible window with exactly this name
#   e2e_client_geometry ID             print "X Y WIDTH HEIGHT" of a window's client area
#   e2e_wait_geometry ID "X Y W H" [SECONDS]
#                                      wait until the window's client area has this geometry
#   e2e_wait_picture ID FILE X Y [SECONDS [TOLERANCE]]
#                                      wait until the image FILE is drawn at its own size with
#                                      its top-left corner at (X, Y) of the window's client area:
#                                      an RMS difference below TOLERANCE (default 0.02)
#   e2e_wait_one_picture ID X Y SECONDS FILE...
#                                      wait until one of the images FILE, all of one size, is
#                                      drawn at (X, Y) of the client area (RMS difference below
#                                      0.02); print the name of the one drawn
#   e2e_find_picture ID FILE X Y WIDTH HEIGHT [SECONDS [TOLERANCE]]
#                                      wait until FILE is drawn anywhere within that part of the
#                                      client area; print "X Y" of its top-left corner there
#   e2e_wait_pixels ID X Y WIDTH HEIGHT CONDITION MINIMUM [SECONDS]
#                                      wait until at least MINIMUM pixels of that part of the
#                                      client area satisfy CONDITION (as for e2e_count_pixels)
#   e2e_next_shown WIDTH [SCALE]       the Next button is drawn at the top right of a full-screen
#                                      window WIDTH pixels wide whose stage is drawn at SCALE
#                                      (default 1): the slide's first cue tick has passed, so Right
#                                      acts
#   e2e_click ID X Y                   click the left button at (X, Y) of the client area
#   e2e_screenshot FILE                save the whole screen
#   e2e_diagram_at PICTURES X Y SCALE [TOLERANCE]
#                                      slide 0's picture (one of the office diagram's 924 x 665
#                                      frames in the folder PICTURES) is drawn at SCALE with its
#                                      top-left corner at (X, Y) of the screen (default RMS
#                                      tolerance 0.01)
#   e2e_start_show [SUFFIX [ARGUMENT...]]
#                                      start $work/show/presentation with the arguments and SDL's
#                                      silent sound output, its standard error in
#                                      $work/stderrSUFFIX; sets `pid` and `window` (the splash)
#   e2e_end_show                       press Esc; fails unless the program ends within 5 s
#                                      (scaled)
#   e2e_crop FILE X Y WIDTH HEIGHT OUT save part of an image
#   e2e_difference A B                 print the RMS difference of two images, 0 (same) to 1
#   e2e_count_pixels FILE CONDITION    print how many pixels satisfy an ImageMagick -fx condition
#                                      on r, g, b (0 to 1), e.g. 'b>0.6&&r<0.3'
#   e2e_wait_exit PID [SECONDS]        wait for a process started by this script; its exit status
#   e2e_fail MESSAGE                   say what failed and exit 1
#
# A window ID may be `root`: the whole screen, with (X, Y) from its top-left corner.
# The screen helpers need e2e_work_folder: they leave the screenshot they judged last in
# $work/screen.png, and where the window's client area was on it in E2E_SHOT_AT ("LEFT TOP").
#
# Every wait polls for the event it needs (a window, a picture, a process's end) and gives up
# after a limit measured on the wall clock, so a slow build (sanitizers, a loaded machine) only
# polls less often; it says on stderr what it last saw when it gives up. Limits are written as
# seconds that hold on an idle machine (default 30), and every one is multiplied by
# E2E_TIME_SCALE: its default of 4 holds at a load average of 12 on 2 cores, and a busier machine
# raises it (CTest's limit on each script takes the value CMake saw). A limit only bounds how long
# a failing run takes to say so; a passing run waits no longer for it. A screen the scripts must
# see is kept up by its sound for seconds, not for the blink of a cue, so that slow screenshots
# cannot miss it.

E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
E2E_SOUND_SOURCE="$E2E_DIR/../../Sound"
E2E_TONE="$E2E_DIR/../fixtures/tone_1s.mp3"
E2E_XVFB_PID=""
export E2E_TIME_SCALE=${E2E_TIME_SCALE:-4}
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
  # Every show the test starts keeps its place in the show here, not in the user's state folder,
  # so that no earlier run offers a place to continue from; open to a show run as another user.
  export XDG_STATE_HOME=$work/state
  mkdir -m 1777 "$XDG_STATE_HOME"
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
  unset DISPLAY
  e2e_poll 30 e2e_xvfb_answers_or_died "$numberFile"
  rm -f "$numberFile"
  [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1 || e2e_fail "Xvfb did not start"
}

# True once the server named in NUMBER_FILE answers, or once it has died.
e2e_xvfb_answers_or_died() {
  if [[ -s "$1" ]]; then
    export DISPLAY=":$(tr -d '[:space:]' <"$1")"
    xdpyinfo >/dev/null 2>&1 && return 0
  fi
  ! kill -0 "$E2E_XVFB_PID" 2>/dev/null
}

# The one-second tone has no header of its own, so copies of it joined end to end play as one
# longer clip.
e2e_make_show() {
  local dir=$1 binary=$2 seconds=${3:-2} clip source i
  mkdir -p "$dir/Sound" && cp "$binary" "$dir/" || e2e_fail "cannot make a show in $dir"
  # The export program, where the build has one, goes with the show.
  if [[ -x "$(dirname "$binary")/presentation-export" ]]; then
    cp "$(dirname "$binary")/presentation-export" "$dir/" || e2e_fail "cannot make a show in $dir"
  fi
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

# Makes clips of the show in folder $1 last longer: each further argument is NAME:SECONDS, such as
# Music:30 for Sound/Music.mp3.
e2e_long_clips() {
  local dir=$1 clip i
  shift
  for clip in "$@"; do
    for ((i = 0; i < ${clip#*:}; i++)); do cat "$E2E_TONE"; done >"$dir/Sound/${clip%:*}.mp3"
  done
}

# Makes the start music of the show in folder $1 last about 30 s, so that the start screen stays
# up until the test ends the program.
e2e_hold_start_screen() { e2e_long_clips "$1" Music:30; }

# Waits until "Click to Start" is drawn in blue where a 1366 x 768 start screen centres it, in the
# window $1 (default: the whole screen).
e2e_wait_start_prompt() {
  e2e_wait_pixels "${1:-root}" 613 480 140 22 'b>0.8&&r<0.3&&g<0.3' 100
}

# Milliseconds on the wall clock.
e2e_now_ms() {
  local now=${EPOCHREALTIME//[.,]/}
  echo $((10#$now / 1000))
}

e2e_scaled() {
  awk -v s="$1" -v k="$E2E_TIME_SCALE" \
    'BEGIN { t = s * k; printf "%d\n", t == int(t) ? t : int(t) + 1 }'
}

e2e_poll() {
  local seconds deadline
  seconds=$(e2e_scaled "$1") || return 1
  shift
  deadline=$(($(e2e_now_ms) + seconds * 1000))
  until "$@"; do
    (($(e2e_now_ms) < deadline)) || return 1
    sleep 0.1
  done
}

# Waits until a command succeeds, or fails the test with the message (saying so when the
# program started last, whose process id is in $pid, had ended meanwhile).
e2e_expect() {
  local seconds=$1 message=$2
  shift 2
  e2e_poll "$seconds" "$@" && return 0
  [[ -n "${pid:-}" ]] && ! kill -0 "$pid" 2>/dev/null && message+=" (the program had ended)"
  e2e_fail "$message"
}

# Starts the openbox window manager on the X server and waits until it manages the desktop; its
# process id is then in E2E_OPENBOX_PID.
e2e_start_openbox() {
  openbox --sm-disable >/dev/null 2>&1 &
  E2E_OPENBOX_PID=$!
  e2e_at_exit "kill $! 2>/dev/null"
  e2e_expect 30 "openbox did not start" \
    eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

# "LEFT RIGHT TOP BOTTOM" of the frame a window manager put around a window; empty if none did.
e2e_frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= \([0-9, ]*\)$/\1/p' | tr -d ','
}

# True when a window manager has put a frame around the window.
e2e_framed() { [[ "$(e2e_frame_extents "$1")" =~ ^[0-9\ ]*[1-9] ]]; }

# One call of xdotool finds the windows whose name matches the name as a pattern, and only those
# are asked for their name to make the match exact: asking every visible window took seconds a
# poll on a loaded machine under openbox, longer than the splash keeps its name.
e2e_window_named() {
  local id pattern
  pattern="^$(sed 's/[][\\.*^$+?(){}|]/\\&/g' <<<"$1")\$"
  for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
    if [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$1" ]]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

e2e_wait_window() {
  local name=$1 seconds=${2:-30}
  e2e_poll "$seconds" e2e_window_named "$name" && return 0
  echo "no visible window named \"$name\" within $(e2e_scaled "$seconds") s" >&2
  e2e_describe_screen
  return 1
}

e2e_client_geometry() {
  local which=(-id "$1")
  [[ "$1" == root ]] && which=(-root)
  xwininfo "${which[@]}" 2>/dev/null | awk '
    /Absolute upper-left X:/ { x = $NF }
    /Absolute upper-left Y:/ { y = $NF }
    /^ *Width:/ { w = $NF }
    /^ *Height:/ { h = $NF }
    END { if (h != "") print x, y, w, h; else exit 1 }'
}

e2e_has_geometry() {
  E2E_GEOMETRY=$(e2e_client_geometry "$1")
  [[ "$E2E_GEOMETRY" == "$2" ]]
}

e2e_wait_geometry() {
  local id=$1 wanted=$2 seconds=${3:-30}
  E2E_GEOMETRY=""
  e2e_poll "$seconds" e2e_has_geometry "$id" "$wanted" && return 0
  echo "window client area at \"$E2E_GEOMETRY\", not \"$wanted\"," \
    "after $(e2e_scaled "$seconds") s" >&2
  e2e_describe_screen
  return 1
}

# What a failed wait for a window saw: the top-level windows with their names and places, and a
# screenshot kept in the test's folder.
e2e_describe_screen() {
  echo "windows now:" >&2
  xwininfo -root -children 2>&1 | grep '^ *0x' >&2
  [[ -n "${work:-}" ]] && e2e_screenshot "$work/when_failed.png" &&
    echo "screenshot: $work/when_failed.png" >&2
}

# Takes a screenshot and crops the part at (X, Y) of the window's client area to OUT; sets
# E2E_SHOT_AT to "LEFT TOP", where the client area was.
e2e_client_shot() {
  local id=$1 x=$2 y=$3 width=$4 height=$5 out=$6 left top
  read -r left top _ _ < <(e2e_client_geometry "$id") || return 1
  E2E_SHOT_AT="$left $top"
  e2e_screenshot "$work/screen.png" || return 1
  e2e_crop "$work/screen.png" $((left + x)) $((top + y)) "$width" "$height" "$out"
}

# The expected picture is converted once, so that every poll compares like with like.
e2e_picture_drawn() {
  local id=$1 expected=$2 x=$3 y=$4 width=$5 height=$6 tolerance=$7
  e2e_client_shot "$id" "$x" "$y" "$width" "$height" "$work/drawn.png" || return 1
  E2E_DIFFERENCE=$(e2e_difference "$work/drawn.png" "$expected")
  [[ -n "$E2E_DIFFERENCE" ]] && awk "BEGIN { exit !($E2E_DIFFERENCE < $tolerance) }"
}

e2e_wait_picture() {
  local id=$1 file=$2 x=$3 y=$4 seconds=${5:-30} tolerance=${6:-0.02} width height
  read -r width height < <(identify -format '%w %h\n' "$file") || return 1
  convert "$file" "$work/expected.png" || return 1
  E2E_DIFFERENCE=1
  e2e_poll "$seconds" e2e_picture_drawn "$id" "$work/expected.png" "$x" "$y" "$width" "$height" \
    "$tolerance" && return 0
  echo "$(basename "$file") not drawn at ($x, $y) within $(e2e_scaled "$seconds") s" \
    "(difference $E2E_DIFFERENCE)" >&2
  return 1
}

# One screenshot, compared with each of the converted pictures EXPECTED...; sets E2E_MATCHED to
# the index of the one drawn.
e2e_one_drawn() {
  local id=$1 x=$2 y=$3 width=$4 height=$5 tolerance=$6 i
  shift 6
  e2e_client_shot "$id" "$x" "$y" "$width" "$height" "$work/drawn.png" || return 1
  for ((i = 1; i <= $#; i++)); do
    E2E_DIFFERENCE=$(e2e_difference "$work/drawn.png" "${!i}")
    [[ -n "$E2E_DIFFERENCE" ]] && awk "BEGIN { exit !($E2E_DIFFERENCE < $tolerance) }" &&
      E2E_MATCHED=$((i - 1)) && return 0
  done
  return 1
}

e2e_wait_one_picture() {
  local id=$1 x=$2 y=$3 seconds=$4 width height i expected=()
  shift 4
  read -r width height < <(identify -format '%w %h\n' "$1") || return 1
  for ((i = 1; i <= $#; i++)); do
    convert "${!i}" "$work/expected_$i.png" || return 1
    expected+=("$work/expected_$i.png")
  done
  e2e_poll "$seconds" e2e_one_drawn "$id" "$x" "$y" "$width" "$height" 0.02 "${expected[@]}" || {
    echo "none of $(for i; do basename "$i"; done | tr '\n' ' ')drawn at ($x, $y) within" \
      "$(e2e_scaled "$seconds") s" >&2
    return 1
  }
  basename "${@:E2E_MATCHED+1:1}"
}

# Sets E2E_FOUND to "X Y" of the best match within the cropped part and succeeds if it matches.
e2e_picture_within() {
  local id=$1 expected=$2 x=$3 y=$4 width=$5 height=$6 tolerance=$7 result
  e2e_client_shot "$id" "$x" "$y" "$width" "$height" "$work/region.png" || return 1
  result=$(compare -metric RMSE -subimage-search "$work/region.png" "$expected" null: 2>&1)
  E2E_DIFFERENCE=$(sed -n 's/.*(\(.*\)) @.*/\1/p' <<<"$result")
  read -r E2E_FOUND < <(sed -n 's/.*@ \([0-9]*\),\([0-9]*\).*/\1 \2/p' <<<"$result")
  [[ -n "$E2E_DIFFERENCE" ]] && awk "BEGIN { exit !($E2E_DIFFERENCE < $tolerance) }"
}

e2e_find_picture() {
  local id=$1 file=$2 x=$3 y=$4 width=$5 height=$6 seconds=${7:-30} tolerance=${8:-0.02}
  local found_x found_y
  convert "$file" "$work/expected.png" || return 1
  E2E_DIFFERENCE=1
  if e2e_poll "$seconds" e2e_picture_within "$id" "$work/expected.png" "$x" "$y" "$width" \
    "$height" "$tolerance"; then
    read -r found_x found_y <<<"$E2E_FOUND"
    echo "$((x + found_x)) $((y + found_y))"
    return 0
  fi
  echo "$(basename "$file") not drawn within ${width}x$height at ($x, $y)" \
    "within $(e2e_scaled "$seconds") s (closest difference $E2E_DIFFERENCE)" >&2
  return 1
}

e2e_enough_pixels() {
  local id=$1 x=$2 y=$3 width=$4 height=$5 condition=$6 minimum=$7
  e2e_client_shot "$id" "$x" "$y" "$width" "$height" "$work/region.png" || return 1
  E2E_COUNT=$(e2e_count_pixels "$work/region.png" "$condition")
  ((E2E_COUNT >= minimum))
}

e2e_wait_pixels() {
  local id=$1 x=$2 y=$3 width=$4 height=$5 condition=$6 minimum=$7 seconds=${8:-30}
  E2E_COUNT=0
  e2e_poll "$seconds" e2e_enough_pixels "$id" "$x" "$y" "$width" "$height" "$condition" \
    "$minimum" && return 0
  echo "${width}x$height at ($x, $y): $E2E_COUNT pixels with $condition" \
    "after $(e2e_scaled "$seconds") s, expected $minimum or more" >&2
  return 1
}

# Next's blue arrow fills about 110 of its 46 x 46 pixels; hidden, its place shows none.
e2e_next_shown() {
  local x y size minimum
  read -r x y size minimum < <(awk -v w="$1" -v s="${2:-1}" \
    'BEGIN { printf "%d %d %d %d\n", w - 52 * s, 8 * s, 46 * s, 90 * s * s }')
  e2e_screenshot "$work/screen.png" || return 1
  (($(e2e_count_pixels "$work/screen.png[${size}x$size+$x+$y]" 'b>0.7&&r<0.4') >= minimum))
}

e2e_click() {
  local left top
  read -r left top _ _ < <(e2e_client_geometry "$1") || return 1
  xdotool mousemove $((left + $2)) $((top + $3)) click 1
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

e2e_exited() {
  ! kill -0 "$1" 2>/dev/null
}

e2e_diagram_at() {
  local pictures=$1 x=$2 y=$3 scale=$4 tolerance=${5:-0.01} size frame difference
  size=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 924 * s + 0.5, 665 * s + 0.5 }')
  e2e_screenshot "$work/screen.png" || return 1
  convert "$work/screen.png" -crop "$size+$x+$y" +repage "$work/diagram.png"
  # A whole scale turns every picture pixel into a square, which -scale undoes exactly.
  if [[ "$scale" =~ ^[0-9]+$ ]]; then
    ((scale == 1)) || convert "$work/diagram.png" -scale 924x665 "$work/diagram.png"
  else
    convert "$work/diagram.png" -resize '924x665!' "$work/diagram.png"
  fi
  for frame in "$pictures"/diagram_*.jpg; do
    difference=$(e2e_difference "$work/diagram.png" "$frame")
    awk "BEGIN { exit !($difference < $tolerance) }" && return 0
  done
  return 1
}

e2e_start_show() {
  local suffix=${1:-}
  (($# > 0)) && shift
  SDL_AUDIODRIVER=dummy "$work/show/presentation" "$@" 2>"$work/stderr$suffix" &
  pid=$!
  e2e_at_exit "kill $pid 2>/dev/null"
  window=$(e2e_wait_window " Presentation 1.0") || e2e_fail "the splash window never appeared"
}

e2e_end_show() {
  xdotool key Escape
  e2e_wait_exit "$pid" 5 || e2e_fail "Esc did not end the program at once"
}

e2e_wait_exit() {
  local pid=$1 seconds=${2:-30}
  if e2e_poll "$seconds" e2e_exited "$pid"; then
    wait "$pid"
    return $?
  fi
  echo "process $pid still running after $(e2e_scaled "$seconds") s" >&2
  kill "$pid" 2>/dev/null
  return 124
}
