#!/usr/bin/env bash
# What the viewer sees of captions and of the viewer's keys, in the real program on one desktop:
#   SIZE     the screen (1366x768, 1024x768, 1920x1080)
#   openbox  under a window manager (its frame makes the splash tall, which lowers every slide
#            picture), or bare
#   keys     also C, M, Up and Down, each showing its note, and the "Paused" note; every note is
#            a dark box of its own at the top of the screen in the middle, with text of at least
#            18 logical pixels
# The caption is checked over the office diagram (slide 0, the picture with the least room under
# it), the schedule set-up (slide 22) and the closing window: the screenshot with the caption and the one without
# differ only inside the caption's box, which is opaque dark with white text, and where the box
# is, the screen without the caption shows nothing but the stage's background colour. Screenshots are
# kept with E2E_KEEP=1.
#
# Usage: viewer_test.sh SIZE openbox|bare keys|captions PROGRAM
set -uo pipefail
source "$(dirname "$0")/lib.sh"

size=$1
desktop=$2
checks=$3
program=$4
width=${size%x*}
height=${size#*x}
e2e_work_folder

# The caption box's colour and the note's: solid fills, so counted exactly.
box=101010
slate=1E2D3C

shot() { e2e_screenshot "$work/$1.png" || e2e_fail "no screenshot $1"; }
# A screenshot once the screen has held still for two seconds (three shots a second apart agree):
# on a loaded machine a cue frame or a passing note may otherwise fall between two shots.
steady_shot() {
  shot steady
  still=0
  e2e_poll 30 held_still || e2e_fail "the screen never held still for $1"
  mv "$work/steady.png" "$work/$1.png"
}
held_still() {
  sleep 1
  shot steady_next
  if [[ $(e2e_difference "$work/steady.png" "$work/steady_next.png") == 0 ]]; then
    still=$((still + 1))
  else
    still=0
  fi
  mv "$work/steady_next.png" "$work/steady.png"
  ((still >= 2))
}

# How many pixels of the image have the colour (RRGGBB): every other pixel is made transparent,
# and the opaque ones counted (a histogram of a whole screen takes far longer).
colour_count() {
  convert "$1" +transparent "#$2" -alpha extract -precision 15 -format '%[fx:round(mean*w*h)]' info:
}

caption_in() { (($(colour_count "$1" $box) > 3000)); }
caption_shown() { e2e_screenshot "$work/screen.png" && caption_in "$work/screen.png"; }
caption_gone() { ! caption_shown; }
note_shown() {
  e2e_screenshot "$work/screen.png" && (($(colour_count "$work/screen.png" $slate) > 200))
}
note_gone() { ! note_shown; }
# The note of the screenshot NAME sits at the top of the screen in the middle, in a box tall
# enough for 18-pixel text with its padding (a line of 21 logical pixels and 6 above and below),
# above the slide's picture where there is room, so clear of it: slide 0's office diagram starts
# 22 logical pixels from the top of a bare 1024x768 screen, too close for the box, and lower
# elsewhere.
check_note_place() {
  local area w h x y
  area=$(convert "$work/$1.png" -crop "${width}x$((height / 8))+0+0" +repage +transparent "#$slate" \
    -alpha extract -format '%@' info:)
  [[ $area =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "$1: no note ($area)"
  w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
  awk -v w="$w" -v h="$h" -v x="$x" -v y="$y" -v W="$width" -v s="$scale" 'BEGIN {
    exit !(x + w / 2 - W / 2 <= 2 && W / 2 - x - w / 2 <= 2 && y <= 9 * s && h >= 30 * s &&
      (W == 1024 || y + h <= 50 * s)) }' ||
    e2e_fail "$1: the note's box is $area, not at the top in the middle with 18-pixel text"
}

# Where two screenshots differ, as "WIDTHxHEIGHT+X+Y".
changed_area() {
  convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 1% \
    -format '%@' info:
}

# WITH and WITHOUT are the same screen with and without the caption; the window's client area
# starts at LEFT.
check_covers_nothing() {
  local where=$1 with=$2 without=$3 left=$4 area w h x y dark white hidden background
  area=$(changed_area "$with" "$without")
  [[ $area =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "$where: no caption ($area)"
  w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
  ((w > 100 && h > 15 && h < height / 5)) || e2e_fail "$where: the caption's box is $area"
  e2e_crop "$with" "$x" "$y" "$w" "$h" "$work/box.png"
  dark=$(colour_count "$work/box.png" $box)
  white=$(colour_count "$work/box.png" FFFFFF)
  ((dark * 10 > w * h * 7 && white > 100)) ||
    e2e_fail "$where: the box $area is not opaque dark with white text ($dark dark, $white white)"
  # The stage's background is what the window shows at its left edge (LEFT) on the box's middle
  # row.
  background=$(convert "$without" -depth 8 -format '%[hex:p{'$((left + 1))','$((y + h / 2))'}]' info:)
  e2e_crop "$without" "$x" "$y" "$w" "$h" "$work/under.png"
  hidden=$((w * h - $(colour_count "$work/under.png" "${background:0:6}")))
  ((hidden == 0)) || e2e_fail "$where: the caption at $area covers $hidden pixels of the stage"
  echo "$where: caption box $area, over the background (#${background:0:6}) only"
}

# Presses a key and waits for its note; the screenshot is kept as NAME.
key_note() {
  local key=$1 name=$2
  xdotool key "$key"
  e2e_poll 10 note_changed || e2e_fail "no note after $key"
  cp "$work/screen.png" "$work/$name.png"
  check_note_place "$name"
}
# A note other than the one before, and other than "Paused", which comes back when a note goes.
note_changed() {
  note_shown && [[ $(e2e_difference "$work/screen.png" "$work/last_note.png") != 0 &&
    $(e2e_difference "$work/screen.png" "$work/diagram_paused.png") != 0 ]] &&
    cp "$work/screen.png" "$work/last_note.png"
}
screen_as() {
  shot screen && [[ $(e2e_difference "$work/screen.png" "$work/$1.png") == 0 ]]
}

# Right acts once the slide's first cue tick has passed, which the Next button shows. It is pressed
# only then, and the stop condition is judged on the same screenshot, so a press never goes past
# the screen looked for: a press the program has not yet taken meets a slide whose tick has not
# come, and does nothing.
next_shown() { e2e_next_shown "$width" "$scale"; }
right_until_caption() {
  next_shown && ! caption_in "$work/screen.png" && xdotool key Right
  caption_in "$work/screen.png"
}
right_until_closing() {
  next_shown && xdotool key Right
  [[ $(e2e_client_geometry "$window") != "0 0 $width $height" ]]
}

# The start prompt, blue text around (683, 492) of the design screen.
prompt_shown() {
  local x y w h minimum
  read -r x y w h minimum < <(awk -v s="$scale" -v W="$width" 'BEGIN {
    printf "%d %d %d %d %d\n", W / 2 - 60 * s, (492 - 12) * s, 120 * s, 24 * s, 100 * s * s }')
  e2e_enough_pixels root "$x" "$y" "$w" "$h" 'b>0.6&&r<0.3&&g<0.3' "$minimum"
}

e2e_start_xvfb "$size"
[[ $desktop == openbox ]] && e2e_start_openbox
e2e_make_show "$work/show" "$program" 1
# Slide 0 and slide 22 run, and show their captions, long enough to be looked at however loaded
# the machine; so does the closing slide, whose caption ends well before its narration. The
# music outlasts the start screen.
e2e_long_clips "$work/show" Title:30 Webd:30 Thankyou:20 Music:40
# The show's own kind of cue: two lines of about forty characters.
cue="Voxtally records every call your office
makes, and reports what each one cost."
printf 'WEBVTT\n\n00:00.000 --> 00:30.000\n%s\n' "$cue" >"$work/show/Sound/Title.vtt"
printf 'WEBVTT\n\n00:00.000 --> 00:30.000\n%s\n' "$cue" >"$work/show/Sound/Webd.vtt"
printf 'WEBVTT\n\n00:00.000 --> 00:12.000\n%s\n' "$cue" >"$work/show/Sound/Thankyou.vtt"
# The stage is drawn at the scale that fits the design's 768 lines into the screen's height.
scale=$(awk -v h="$height" 'BEGIN { print h / 768 }')

SDL_AUDIODRIVER=dummy "$work/show/presentation" --captions 2>"$work/stderr" &
pid=$!
e2e_at_exit 'kill $pid 2>/dev/null'
window=$(e2e_wait_window " Presentation 1.0") || e2e_fail "the splash never appeared"
e2e_wait_geometry "$window" "0 0 $width $height" || e2e_fail "the start screen is not full screen"

# Slide 0, whose office diagram leaves the least room under it: Right on the start screen's prompt
# brings it, paused once its first cue tick has passed (Space acts from then on).
e2e_expect 30 "no start prompt" prompt_shown
xdotool key Right
e2e_poll 10 caption_shown || e2e_fail "no caption on slide 0"
e2e_expect 10 "slide 0's first cue tick never came" next_shown
xdotool key space
e2e_poll 10 note_shown || e2e_fail "no \"Paused\" note"
steady_shot diagram_paused
check_note_place diagram_paused
xdotool key c
e2e_poll 10 caption_gone || e2e_fail "C did not switch the caption off"
cp "$work/screen.png" "$work/captions_off_note.png"
steady_shot diagram_without
check_covers_nothing "office diagram" "$work/diagram_paused.png" "$work/diagram_without.png" 0
xdotool key c
e2e_poll 10 caption_shown || e2e_fail "C did not switch the caption on again"
cp "$work/screen.png" "$work/captions_on_note.png"

if [[ $checks == keys ]]; then
  # Once the "Captions on" note has gone, the screen is as it was, and each key's note is new.
  e2e_expect 10 "the screen did not come back to the paused slide 0" screen_as diagram_paused
  cp "$work/diagram_paused.png" "$work/last_note.png"
  key_note m muted
  key_note m sound_on
  key_note Down volume_70
  key_note Up volume_80
  # Each note goes after a second and a half, and "Paused" comes back.
  steady_shot paused_again
  [[ $(e2e_difference "$work/paused_again.png" "$work/diagram_paused.png") == 0 ]] ||
    e2e_fail "the screen is not as it was before the keys"
fi

# On: the "Paused" note goes with the pause. Auto-play off, then Right, off slide 0 and on to
# slide 22, the only one between with a caption.
xdotool key space
e2e_poll 10 note_gone || e2e_fail "the \"Paused\" note stayed after Space resumed"
xdotool key shift
e2e_expect 10 "Right did not act on slide 0" next_shown
xdotool key Right
e2e_poll 10 caption_gone || e2e_fail "Right did not leave slide 0"
e2e_expect 120 "slide 22's caption never came" right_until_caption
xdotool key space
e2e_poll 10 note_shown || e2e_fail "no \"Paused\" note on slide 22"
steady_shot schedule_paused
xdotool key c
e2e_poll 10 caption_gone || e2e_fail "C did not switch slide 22's caption off"
steady_shot schedule_without
check_covers_nothing "schedule set-up" "$work/schedule_paused.png" "$work/schedule_without.png" 0
xdotool key c
xdotool key space

# The closing window: Right to slide 23 and on to the closing slide. Its caption is looked at while
# it is shown, and the screen without it is the first one after its cue.
e2e_expect 30 "the closing window did not come" right_until_closing
e2e_poll 10 caption_shown || e2e_fail "no caption in the closing window"
cp "$work/screen.png" "$work/closing.png"
read -r left _ < <(e2e_client_geometry "$window")
e2e_poll 20 caption_gone || e2e_fail "the closing caption did not end"
cp "$work/screen.png" "$work/closing_without.png"
check_covers_nothing "closing window" "$work/closing.png" "$work/closing_without.png" "$left"

e2e_wait_exit "$pid"
status=$?
((status == 0)) || e2e_fail "exit status $status at the end of the show"
[[ ! -s "$work/stderr" ]] || e2e_fail "standard error: $(cat "$work/stderr")"
echo "captions cover nothing at $size ($desktop); checked: $checks"
