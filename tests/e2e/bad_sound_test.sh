#!/usr/bin/env bash
# Bad sound never stops the show. The real program runs from a folder whose path has spaces and
# non-ASCII letters, with short clips, no start music (so the show starts by itself) and, in
# place of some narrations, one bad file of each kind. It must play through to the closing
# slide, show it in the splash's window, end by itself with status 0 and write at most one line
# on standard error for each bad file. A second run without any Sound folder must do the same,
# with at most one line for each missing file.
#
# Usage: bad_sound_test.sh PROGRAM PICTURES_FOLDER
set -uo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
pictures=$2
e2e_work_folder
# Another user may have to read the show (see the unreadable file below).
chmod 755 "$work"

e2e_start_xvfb 1366x768

# A file that cannot be read: as root, permissions do not stop reading, so the program then
# runs as an unprivileged user.
as_user=()
unreadable=yes
if (($(id -u) == 0)); then
  if command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
    as_user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups --)
  else
    unreadable=""
    echo "note: running as root without setpriv or user nobody; the unreadable file is left out"
  fi
fi

# Little-endian integers for a WAV header.
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }

# One second of silence as 8 kHz mono 16-bit PCM in a WAV file.
make_wav() {
  local bytes=16000
  {
    printf 'RIFF'; le32 $((36 + bytes)); printf 'WAVEfmt '; le32 16
    le16 1; le16 1; le32 8000; le32 16000; le16 2; le16 16
    printf 'data'; le32 $bytes
    head -c $bytes /dev/zero
  } >"$1"
}

# The same bytes on every run, so that a failure can be reproduced.
make_random() {
  LC_ALL=C awk 'BEGIN { srand(20240611); for (i = 0; i < 16384; i++) printf "%c", int(rand() * 256) }' >"$1"
}

# A clip of three tones cut off part-way through an MPEG frame.
make_truncated() {
  cat "$E2E_TONE" "$E2E_TONE" "$E2E_TONE" >"$work/three.mp3"
  head -c $(($(wc -c <"$work/three.mp3") * 2 / 3 + 77)) "$work/three.mp3" >"$1"
}

# True once window ID is back at GEOMETRY showing the thank-you picture at (88, 56) of its client
# area, at its natural size, or once the program PID has ended. Without a closing narration the
# closing slide is up for two seconds only, so the picture is looked for as soon as the window is
# back.
closing_or_ended() {
  e2e_exited "$3" && return 0
  e2e_has_geometry "$1" "$2" && e2e_picture_drawn "$1" "$work/thank_you.png" 88 56 617 367 0.02
}

# Plays the show in FOLDER to its end. Checks that the closing slide is shown in the splash's
# window, that the program ends by itself with status 0, and leaves its standard error in
# FOLDER/stderr.
play_show() {
  local folder=$1 window splash status
  convert "$pictures/thank_you.jpg" "$work/thank_you.png" || e2e_fail "cannot read thank_you.jpg"
  SDL_AUDIODRIVER=dummy "${as_user[@]}" "$folder/presentation" 2>"$folder/stderr" &
  pid=$!
  window=$(e2e_wait_window " Presentation 1.0") || e2e_fail "$folder: the splash never appeared"
  splash=$(e2e_client_geometry "$window")

  # Wait for the start screen to cover the screen, then for the splash's size to come back.
  e2e_wait_geometry "$window" "0 0 1366 768" || e2e_fail "$folder: never full screen"
  e2e_poll 180 closing_or_ended "$window" "$splash" "$pid" ||
    e2e_fail "$folder: no closing slide within $(e2e_scaled 180) s ($E2E_GEOMETRY)"
  e2e_exited "$pid" &&
    e2e_fail "$folder: ended before the closing slide was seen with thank_you.jpg" \
      "($E2E_GEOMETRY): $(cat "$folder/stderr")"

  e2e_wait_exit "$pid"
  status=$?
  pid=""
  ((status == 0)) || e2e_fail "$folder: exit status $status: $(cat "$folder/stderr")"
}

# Every line of FOLDER/stderr names one of NAMES, and none is named twice.
expect_one_line_per_file() {
  local folder=$1 line name count
  shift
  while IFS= read -r line; do
    count=0
    for name in "$@"; do
      [[ "$line" == *"/$name"* ]] && count=$((count + 1))
    done
    ((count == 1)) || e2e_fail "$folder: unexpected line on standard error: $line"
  done <"$folder/stderr"
  for name in "$@"; do
    count=$(grep -cF "/$name" "$folder/stderr")
    ((count <= 1)) || e2e_fail "$folder: $count lines about $name: $(cat "$folder/stderr")"
  done
}

pid=""
e2e_at_exit '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null'

# Run 1: one bad file of each kind. The closing narration is long enough to be seen.
show="$work/Präsentation Ordner/Vorführung über Töne"
e2e_make_show "$show" "$program" 1
sound=$show/Sound
for ((i = 0; i < 10; i++)); do cat "$E2E_TONE"; done >"$sound/Thankyou.mp3"
rm "$sound/Music.mp3"
rm "$sound/Title.mp3" && mkdir "$sound/Title.mp3"
: >"$sound/Main.mp3"
echo "This is a note, not a sound." >"$sound/Sum2.mp3"
make_random "$sound/Feature.mp3"
make_wav "$sound/Sum.mp3"
make_truncated "$sound/Bill.mp3"
rm "$sound/Tra.mp3"
bad=(Music.mp3 Title.mp3 Main.mp3 Sum2.mp3 Feature.mp3 Sum.mp3 Bill.mp3 Tra.mp3)
chmod -R a+rX "$show"
if [[ -n "$unreadable" ]]; then
  chmod 000 "$sound/Ana.mp3"
  bad+=(Ana.mp3)
fi
play_show "$show"
expect_one_line_per_file "$show" "${bad[@]}"
echo "bad sound files: the show played to its end; $(grep -c . "$show/stderr") lines on standard error"

# Run 2: no Sound folder at all.
bare="$work/Präsentation Ordner/ohne Töne"
mkdir -p "$bare" && cp "$program" "$bare/" && chmod -R a+rX "$bare"
missing=()
for source in "$E2E_SOUND_SOURCE"/*.mp3; do missing+=("$(basename "$source")"); done
play_show "$bare"
expect_one_line_per_file "$bare" "${missing[@]}"
echo "no Sound folder: the show played to its end; $(grep -c . "$bare/stderr") lines on standard error"
