#!/usr/bin/env bash
# The real program exports a show of short clips to an MP4 file with no display at all, and the
# file is checked with FFmpeg's tools and in Chromium: its streams, their length and constant frame
# rate, 25 titled chapters, the captions beside it, the pictures at the cue seconds of slides 0
# and 3 and on three other slides (grabbed as thumbnailers grab them), no control or prompt in the
# picture, the loudness, and its playback in a <video> element with the captions as <track>.
# Then: burned-in captions, missing narration with and without --allow-missing-sound, a start
# music shorter than the title card, a closed pipe on standard error, a file size limit, and stops
# by signals in the planning pass and while writing. A failing export leaves no file behind.
#
# Usage: export_test.sh PROGRAM PICTURES_FOLDER NODE_MODULES
set -uo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
pictures=$2
node_modules=$3
e2e_work_folder

# Clips of 2 s, with a start music long enough for the title card to complete, and slides 0 and 3
# long enough to reach several cues. The real caption files go with them.
e2e_make_show "$work/show" "$program" 2
long_clip() {
  local file=$1 seconds=$2 i
  : >"$work/show/Sound/$file"
  for ((i = 0; i < seconds; i++)); do cat "$E2E_TONE" >>"$work/show/Sound/$file"; done
}
long_clip Music.mp3 8
long_clip Title.mp3 12
long_clip Feature.mp3 20
cp "$E2E_SOUND_SOURCE"/*.vtt "$work/show/Sound/"

video="$work/out/show.mp4"
mkdir -p "$work/out"
env -u DISPLAY -u WAYLAND_DISPLAY "$work/show/presentation" --export "$video" 2>"$work/stderr" ||
  e2e_fail "the export failed: $(cat "$work/stderr")"
grep -q "slide 25 of 25 .* 100%" "$work/stderr" || e2e_fail "no progress: $(cat "$work/stderr")"
[[ -f "$work/out/show.vtt" ]] || e2e_fail "no captions file beside the video"
[[ -z "$(find "$work/out" -name '*.part')" ]] || e2e_fail "a temporary file was left behind"

# Streams: H.264 in yuv420p, AAC and mov_text, video and sound as long as the show, whose length
# the chapters give (the last ends when the program would have ended).
probe() { ffprobe -v error "$@" "$video"; }
streams=$(probe -show_entries stream=codec_name,pix_fmt -of csv=p=0 | tr '\n' ' ')
[[ "$streams" == "h264,yuv420p aac mov_text "* ]] || e2e_fail "streams: $streams"
# Constant frame rate: 25 frames a second, nominal and counted.
rates=$(probe -select_streams v:0 -count_frames \
  -show_entries stream=r_frame_rate,avg_frame_rate,nb_read_frames,duration -of csv=p=0)
IFS=, read -r rate average video_seconds counted <<<"$rates"
[[ $rate == 25/1 && $average == 25/1 ]] || e2e_fail "frame rate: $rates"
awk "BEGIN { d = $counted - $video_seconds * 25; exit !(d < 1 && d > -1) }" ||
  e2e_fail "$counted frames in $video_seconds s"
length=$(probe -show_entries chapter=end_time -of csv=p=0 | tail -1)
for stream in v:0 a:0; do
  seconds=$(probe -select_streams "$stream" -show_entries stream=duration -of csv=p=0)
  awk "BEGIN { d = $seconds - $length; exit !(d < 0.1 && d > -0.1) }" ||
    e2e_fail "stream $stream lasts $seconds s, the show $length s"
done
[[ $(probe -show_entries format_tags=major_brand -of csv=p=0) == isom ]] || e2e_fail "not MP4"
# +faststart: the index comes before the media data.
# (grep -q would stop reading early and fail the pipe with head's SIGPIPE.)
(($(head -c 100000 "$video" | grep -a -c moov) > 0)) || e2e_fail "the index is not at the front"

# 25 chapters, one per slide, titled; slide k starts where chapter k starts.
mapfile -t chapters < <(probe -show_entries chapter=start_time:chapter_tags=title -of csv=p=0)
((${#chapters[@]} == 25)) || e2e_fail "${#chapters[@]} chapters: ${chapters[*]}"
[[ "${chapters[3]}" == *",The reports" && "${chapters[24]}" == *",Thank you" ]] ||
  e2e_fail "chapter titles: ${chapters[*]}"
chapter_start() { cut -d, -f1 <<<"${chapters[$1]}"; }

# Captions: the first caption of Title.mp3 ("Welcome to Voxtally.") as its caption file times it,
# moved to where slide 0 starts: a cue tick after the title card is complete (the start screen's
# ticks at 2500 ms and every 950 ms after; complete at 5350), at 6300.
slide0=6.3
first_title_cue() {
  awk -v at="$1" -F' --> ' '
    function moved(t,  p, s, h, m) {
      split(t, p, ":"); s = p[1] * 3600 + p[2] * 60 + p[3] + at
      h = int(s / 3600); m = int((s - h * 3600) / 60)
      return sprintf("%02d:%02d:%06.3f", h, m, s - h * 3600 - m * 60)
    }
    / --> / { print moved($1) " --> " moved($2); exit }' "$E2E_SOUND_SOURCE/Title.vtt"
}
grep -A1 -- "^$(first_title_cue "$slide0")$" "$work/out/show.vtt" | grep -q "Welcome to Voxtally." ||
  e2e_fail "captions: expected $(first_title_cue "$slide0"), got $(head -8 "$work/out/show.vtt")"
[[ $(probe -select_streams s:0 -count_packets -show_entries stream=nb_read_packets -of csv=p=0) -gt 20 ]] ||
  e2e_fail "the caption track is nearly empty"

# Pictures: a frame of the video at a moment shows the picture centred across the 1366-pixel
# screen at the top it was placed at; compared as the desktop tests compare, allowing for the
# video's compression, and one pixel of rounding either way.
# The frame is grabbed as thumbnailers and editors grab one: seeking the input, no filter.
frame_at() {
  ffmpeg -v error -y -ss "$1" -i "${3:-$video}" -frames:v 1 "$2" || e2e_fail "no frame at $1 s"
}
shows() {
  local frame=$1 file=$2 top=$3 width height x best=1 difference
  read -r width height < <(identify -format '%w %h\n' "$pictures/$file")
  for x in $(((1366 - width) / 2)) $(((1366 - width + 1) / 2)); do
    e2e_crop "$frame" "$x" "$top" "$width" "$height" "$work/crop.png"
    difference=$(e2e_difference "$work/crop.png" "$pictures/$file")
    awk "BEGIN { exit !($difference < $best) }" && best=$difference
  done
  E2E_DIFFERENCE=$best
  awk "BEGIN { exit !($best < 0.04) }"
}
expect_at() {
  local second=$1 file=$2 top=$3 name
  name="$work/frame-$second.png"
  frame_at "$second" "$name"
  shows "$name" "$file" "$top" || e2e_fail "at $second s expected $file (difference $E2E_DIFFERENCE)"
}
# Slide 0's cues at 3, 6, 9 and 10 s and slide 3's at 2, 4 and 17 s, each seen just before the
# next second could bring the next cue; the pictures keep the top set-up gave slide 0's first.
for cue in 3:diagram_base.jpg 6:diagram_link_callout.jpg 9:diagram_extensions.jpg \
  10:diagram_extension_arrows.jpg; do
  expect_at "$(awk "BEGIN { print $slide0 + ${cue%%:*} + 0.45 }")" "${cue#*:}" 0
done
for cue in 2:report_page.jpg 4:report_panels_1.jpg 17:report_panels_2.jpg; do
  expect_at "$(awk "BEGIN { print $(chapter_start 3) + ${cue%%:*} + 0.45 }")" "${cue#*:}" 0
done
expect_at "$(awk "BEGIN { print $(chapter_start 1) + 1 }")" banner_main_functions.jpg 33
expect_at "$(awk "BEGIN { print $(chapter_start 10) + 1 }")" number_analysis_chart.jpg 0
expect_at "$(awk "BEGIN { print $(chapter_start 17) + 1 }")" web_report_menu.jpg 0

# A clean film: no button, exit letter or start prompt anywhere. On the start screen the prompt
# would be blue text below the title card; on the slides the buttons sit in the top right-hand
# corner and the exit letter in the top left-hand one. Those places stay background.
ink() { e2e_crop "$1" "$2" "$3" "$4" "$5" "$work/place.png" && e2e_count_pixels "$work/place.png" 'r<0.8||g<0.8||b<0.8'; }
frame_at 1 "$work/start.png"
(($(ink "$work/start.png" 500 460 366 60) == 0)) || e2e_fail "a start prompt in the film at 1 s"
for slide in 0 3 10 17; do
  frame_at "$(awk "BEGIN { print $(chapter_start $slide) + 1.5 }")" "$work/slide.png"
  (($(ink "$work/slide.png" 1140 0 226 70) == 0)) || e2e_fail "buttons in the film on slide $slide"
  (($(ink "$work/slide.png" 0 0 40 40) == 0)) || e2e_fail "an exit letter in the film on slide $slide"
done

# Loudness: the sound is the clips at the show's volume of 80 (a gain of 0.8, -1.9 dB).
loudness() {
  ffmpeg -nostats -i "$1" -map 0:a -af ebur128 -f null - 2>&1 |
    sed -n 's/^ *I: *\(-*[0-9.]*\) LUFS/\1/p' | tail -1
}
video_loudness=$(loudness "$video")
clip_loudness=$(loudness "$work/show/Sound/Title.mp3")
awk "BEGIN { d = $video_loudness - ($clip_loudness - 1.94); exit !(d < 1 && d > -1) }" ||
  e2e_fail "loudness $video_loudness LUFS, the clips $clip_loudness LUFS"

# Chromium plays it: the duration, the picture after a seek to a chapter, a caption at its time.
browser_at=$(awk "BEGIN { print $(chapter_start 10) + 1 }")
NODE_PATH="$node_modules" node "$E2E_DIR/export_browser.js" "$video" "$work/out/show.vtt" \
  "$work/out" 7 "$browser_at" >"$work/browser.json" 2>"$work/browser.err" ||
  e2e_fail "Chromium: $(cat "$work/browser.err")"
node -e '
  const seen = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
  const length = Number(process.argv[2]);
  if (Math.abs(seen.duration - length) > 0.1) throw new Error("duration " + seen.duration);
  if (seen.moments[0].captions[0] !== "Welcome to Voxtally.") {
    throw new Error("captions at 7 s: " + JSON.stringify(seen.moments[0].captions));
  }' "$work/browser.json" "$length" 2>"$work/check.err" ||
  e2e_fail "in Chromium: $(cat "$work/check.err")"
shows "$work/out/browser-$browser_at.png" number_analysis_chart.jpg 0 ||
  e2e_fail "Chromium after a seek to chapter 11: difference $E2E_DIFFERENCE"

# --burn-captions: the caption in its opaque box in the free band below the picture, at a low
# frame rate to keep the run short; the caption track and file are there as before.
burned="$work/out/burned.mp4"
"$work/show/presentation" --export "$burned" --burn-captions --fps 5 --quiet 2>"$work/stderr" ||
  e2e_fail "the export with burned captions failed: $(cat "$work/stderr")"
[[ -f "$work/out/burned.vtt" ]] || e2e_fail "no captions file beside the burned video"
frame_at "$(awk "BEGIN { print $slide0 + 1 }")" "$work/burned.png" "$burned"
frame_at "$(awk "BEGIN { print $slide0 + 1 }")" "$work/plain.png"
box='r<0.15&&g<0.15&&b<0.15'
e2e_crop "$work/burned.png" 0 650 1366 118 "$work/band.png"
(($(e2e_count_pixels "$work/band.png" "$box") > 2000)) || e2e_fail "no caption box in the band"
e2e_crop "$work/plain.png" 0 650 1366 118 "$work/band.png"
(($(e2e_count_pixels "$work/band.png" "$box") == 0)) || e2e_fail "a caption box without --burn-captions"

# Narrations that cannot be played: each named on a line of its own, status 1 and nothing
# written; with --allow-missing-sound the export goes on with silence in their place.
e2e_make_show "$work/broken" "$program" 2
: >"$work/broken/Sound/Title.mp3"
rm "$work/broken/Sound/Ana.mp3"
yes "no sound here" | head -c 30000 >"$work/broken/Sound/Bill.mp3"
mkdir -p "$work/broken/out"
"$work/broken/presentation" --export "$work/broken/out/show.mp4" --quiet --fps 5 2>"$work/stderr" &&
  e2e_fail "an export without its narration succeeded"
for line in "Title.mp3: the file is empty" "Ana.mp3: no such file" "Bill.mp3: not a sound file" \
  "export failed: 3 sound file(s) cannot be played"; do
  grep -q "$line" "$work/stderr" || e2e_fail "no \"$line\": $(cat "$work/stderr")"
done
[[ -z "$(ls -A "$work/broken/out")" ]] || e2e_fail "left behind: $(ls -A "$work/broken/out")"
"$work/broken/presentation" --export "$work/broken/out/show.mp4" --quiet --fps 5 \
  --allow-missing-sound 2>"$work/stderr" || e2e_fail "--allow-missing-sound: $(cat "$work/stderr")"
(($(grep -c "silent in the video: .*mp3" "$work/stderr") == 3)) || e2e_fail "$(cat "$work/stderr")"

# A start music shorter than the title card's build-up: slide 0 starts when it is over.
e2e_make_show "$work/short" "$program" 2
cp "$E2E_SOUND_SOURCE"/*.vtt "$work/short/Sound/"
: >"$work/short/Sound/Music.mp3"
for ((i = 0; i < 4; i++)); do cat "$E2E_TONE" >>"$work/short/Sound/Music.mp3"; done
"$work/short/presentation" --export "$work/short/show.mp4" --quiet --fps 5 2>"$work/stderr" ||
  e2e_fail "an export with a short start music failed: $(cat "$work/stderr")"
# Slide 0 then starts at 4.4 s, when the 4 s of music have played out.
grep -q "^$(first_title_cue 4.4)$" "$work/short/show.vtt" ||
  e2e_fail "captions: expected $(first_title_cue 4.4), got $(head -5 "$work/short/show.vtt")"

# Standard error closed early: the export goes on and finishes (its progress is lost).
"$work/show/presentation" --export "$work/out/piped.mp4" --fps 5 2>&1 | head -c 10 >/dev/null
[[ ${PIPESTATUS[0]} == 0 && -f "$work/out/piped.mp4" ]] || e2e_fail "a closed pipe stopped the export"

# Past a file size limit (ulimit -f, in blocks of 512 bytes) the write fails, and the export with
# it: status 1, the video's name in the message and nothing left behind.
mkdir -p "$work/limited"
(
  ulimit -f 100
  exec "$work/show/presentation" --export "$work/limited/show.mp4" --quiet --fps 5
) 2>"$work/stderr"
status=$?
((status == 1)) || e2e_fail "past a file size limit: status $status; $(cat "$work/stderr")"
grep -q "export failed: cannot write .*limited/show.mp4: File too large" "$work/stderr" ||
  e2e_fail "$(cat "$work/stderr")"
[[ -z "$(ls -A "$work/limited")" ]] || e2e_fail "left past a file size limit: $(ls -A "$work/limited")"

# A folder that cannot be written: a clear error, status 2, nothing left behind.
mkdir "$work/locked"
chmod 500 "$work/locked"
if [[ $(id -u) -ne 0 ]]; then
  "$work/show/presentation" --export "$work/locked/show.mp4" --quiet 2>"$work/stderr"
  (($? == 2)) || e2e_fail "an export into a read-only folder: status not 2"
  grep -q "its folder cannot be written" "$work/stderr" || e2e_fail "no error: $(cat "$work/stderr")"
fi
"$work/show/presentation" --export "$work/missing/show.mp4" --quiet 2>"$work/stderr"
(($? == 2)) || e2e_fail "an export into a missing folder: status not 2"
grep -q "^presentation: cannot export to .*missing/show.mp4: its folder does not exist" "$work/stderr" ||
  e2e_fail "error: $(cat "$work/stderr")"

# Stopped by a signal: the shell's status for it and nothing left behind, whether in the planning
# pass (here reading a narration of some ten hours, which takes far longer than a stop may) or
# while writing (the real sound files make the export long enough to be stopped halfway).
mkdir -p "$work/stopped" "$work/real"
cp "$program" "$(dirname "$program")/presentation-export" "$work/real/"
cp -r "$E2E_SOUND_SOURCE" "$work/real/Sound"
e2e_make_show "$work/junk" "$program" 2
cp "$E2E_TONE" "$work/junk/Sound/Title.mp3"
for ((i = 0; i < 15; i++)); do
  cat "$work/junk/Sound/Title.mp3" "$work/junk/Sound/Title.mp3" >"$work/junk/double.mp3"
  mv "$work/junk/double.mp3" "$work/junk/Sound/Title.mp3"
done
# With job control on, the export does not start ignoring SIGINT as a script's background job
# would: it gets Ctrl+C as it does in a terminal.
stop_export() {
  local show=$1 signal=$2 expected=$3 started status
  set -m
  "$show/presentation" --export "$work/stopped/show.mp4" --quiet 2>"$work/stderr" &
  pid=$!
  set +m
  e2e_poll 60 "$4" || e2e_fail "the export never reached the stage to stop"
  started=$(e2e_now_ms)
  kill "-$signal" "$pid"
  e2e_wait_exit "$pid" 30
  status=$?
  echo "stopped by SIG$signal in $(($(e2e_now_ms) - started)) ms" >&2
  ((status == expected)) || e2e_fail "stopped by SIG$signal: status $status; $(cat "$work/stderr")"
  [[ -z "$(ls -A "$work/stopped")" ]] ||
    e2e_fail "left behind: $(ls -A "$work/stopped"); stderr: $(cat "$work/stderr")"
  grep -q "export stopped by a signal; nothing written" "$work/stderr" || e2e_fail "$(cat "$work/stderr")"
}
# The planning pass is under way once the program has the long narration open.
planning() {
  local fd
  for fd in "/proc/$pid/fd/"*; do [[ "$(readlink "$fd")" == */Title.mp3 ]] && return 0; done
  return 1
}
stop_export "$work/junk" TERM 143 planning
writing() { [[ -n "$(find "$work/stopped" -name '*.part' -size +0)" ]]; }
stop_export "$work/real" INT 130 writing
exit 0
