#!/usr/bin/env bash
# Captions in the real program: --help lists the switch, any other argument is refused with one
# line of usage and status 2, and with --captions the narration's caption is drawn on slide 0 in
# a dark box under the picture, at the bottom of the screen, white text (UTF-8, wrapped) centred
# in it; it goes when its cue ends. The screenshot of the box is kept with E2E_KEEP=1.
#
# Usage: captions_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
e2e_work_folder

"$program" --help >"$work/help" 2>"$work/stderr"
status=$?
((status == 0)) || e2e_fail "--help exits with status $status"
grep -q -- '--captions' "$work/help" || e2e_fail "--help does not list --captions"

"$program" --caption >"$work/out" 2>"$work/stderr"
status=$?
((status == 2)) || e2e_fail "an unknown argument exits with status $status, expected 2"
[[ $(wc -l <"$work/stderr") == 1 && ! -s "$work/out" ]] ||
  e2e_fail "an unknown argument should give one line of usage: $(cat "$work/stderr" "$work/out")"

e2e_start_xvfb 1366x768
e2e_make_show "$work/show" "$program" 20
# The start music must outlast the start screen, or it would end the program before the click.
: >"$work/show/Sound/Music.mp3"
for ((i = 0; i < 40; i++)); do cat "$E2E_TONE" >>"$work/show/Sound/Music.mp3"; done
# Slide 0's caption: long enough to wrap in the window, with letters beyond ASCII; it ends at 12 s,
# long enough to be looked at on a loaded machine, and well before the narration.
cat >"$work/show/Sound/Title.vtt" <<'VTT'
WEBVTT

00:00.000 --> 00:12.000
Voxtally records every call — Zürich, São Paulo, Kraków — and reports what each one cost, extension by extension, day by day, for the whole office
VTT

SDL_AUDIODRIVER=dummy "$work/show/presentation" --captions 2>"$work/stderr" &
pid=$!
e2e_at_exit 'kill $pid 2>/dev/null'

window=$(e2e_wait_window " Presentation 1.0") || e2e_fail "the splash never appeared"
e2e_wait_geometry "$window" "0 0 1366 768" || e2e_fail "the start screen is not full screen"
e2e_wait_start_prompt "$window" ||
  e2e_fail "no \"Click to Start\" prompt"
e2e_click "$window" 683 491

# The box: dark at the bottom of the screen, under the picture, with white text in it, on two
# lines or more.
e2e_wait_pixels "$window" 0 672 1366 96 'r<0.45&&g<0.45&&b<0.45' 50000 ||
  e2e_fail "no dark caption box at the bottom of the screen"
cp "$work/screen.png" "$work/caption.png"
# Centred: as much text in the left half as in the right.
e2e_crop "$work/caption.png" 0 672 683 96 "$work/left.png"
e2e_crop "$work/caption.png" 683 672 683 96 "$work/right.png"
left=$(e2e_count_pixels "$work/left.png" 'r>0.97&&g>0.97&&b>0.97')
right=$(e2e_count_pixels "$work/right.png" 'r>0.97&&g>0.97&&b>0.97')
((left * 3 > right * 2 && right * 3 > left * 2)) ||
  e2e_fail "the caption is not centred: $left white pixels on the left, $right on the right"
# Wrapped, not cut: within its dark box, the text is taller than one line (28 px) and narrower
# than the box.
box=$(convert "$work/caption.png" -crop 1366x96+0+672 +repage \
  -fx '(r<0.1&&g<0.1&&b<0.1)?1:0' -format '%@' info:)
[[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "no caption box ($box)"
convert "$work/caption.png" -crop 1366x96+0+672 +repage -crop "$box" +repage "$work/box.png"
(($(e2e_count_pixels "$work/box.png" 'r>0.97&&g>0.97&&b>0.97') > 2000)) ||
  e2e_fail "no white caption text in the box"
read -r text_width text_height < <(convert "$work/box.png" \
  -fx '(r>0.97&&g>0.97&&b>0.97)?1:0' -trim -format '%w %h\n' info:)
((text_height > 50 && text_width < ${BASH_REMATCH[1]})) ||
  e2e_fail "the caption's text is ${text_width}x$text_height px in a box of $box: not wrapped"

# Once the cue is over (12 s of a 20 s narration) the box goes.
band_gone() { ! e2e_enough_pixels "$window" 0 672 1366 96 'r<0.45&&g<0.45&&b<0.45' 50000; }
e2e_poll 30 band_gone ||
  e2e_fail "the caption box stayed after its cue"

xdotool key x
e2e_wait_exit "$pid"
status=$?
((status == 0)) || e2e_fail "exit status $status after the X key"
[[ ! -s "$work/stderr" ]] || e2e_fail "standard error: $(cat "$work/stderr")"
echo "caption drawn in its box, wrapped and centred, and gone after its cue"
