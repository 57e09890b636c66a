#!/usr/bin/env bash
# The real program exports a show of short clips to an MP4 file with no display at all, and the
# file is checked with FFmpeg's tools and in Chromium: its streams and their length, 25 titled
# chapters, the captions beside it, the pictures at the cue seconds of slides 0 and 3 and on three
# other slides, the loudness, and its playback in a <video> element with the captions as <track>.
# A failing export leaves no file behind.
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

# Captions: "Welcome to Voxtally." is 0.5 s into Title.mp3; slide 0 starts when the title card is
# complete, at the start screen's cue tick of 2500 + 3 x 950 ms.
slide0=5.35
grep -A1 -- "^00:00:05.850 --> 00:00:07.301$" "$work/out/show.vtt" | grep -q "Welcome to Voxtally." ||
  e2e_fail "captions: $(head -8 "$work/out/show.vtt")"
[[ $(probe -select_streams s:0 -count_packets -show_entries stream=nb_read_packets -of csv=p=0) -gt 20 ]] ||
  e2e_fail "the caption track is nearly empty"

# Pictures: a frame of the video at a moment shows the picture centred across the 1366-pixel
# screen at the top it was placed at; compared as the desktop tests compare, allowing for the
# video's compression, and one pixel of rounding either way.
# A frame lasts until the next picture (variable frame rate), so the picture at a moment is the
# last frame that started before it: the video is sampled at a constant rate first, as a player
# shows it. (Seeking the input would skip that frame and give the next one.)
frame_at() {
  ffmpeg -v error -y -i "$video" -vf fps=20 -ss "$1" -frames:v 1 "$2" || e2e_fail "no frame at $1 s"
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
  "$work/out" 6 "$browser_at" >"$work/browser.json" 2>"$work/browser.err" ||
  e2e_fail "Chromium: $(cat "$work/browser.err")"
node -e '
  const seen = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
  const length = Number(process.argv[2]);
  if (Math.abs(seen.duration - length) > 0.1) throw new Error("duration " + seen.duration);
  if (seen.moments[0].captions[0] !== "Welcome to Voxtally.") {
    throw new Error("captions at 6 s: " + JSON.stringify(seen.moments[0].captions));
  }' "$work/browser.json" "$length" 2>"$work/check.err" ||
  e2e_fail "in Chromium: $(cat "$work/check.err")"
shows "$work/out/browser-$browser_at.png" number_analysis_chart.jpg 0 ||
  e2e_fail "Chromium after a seek to chapter 11: difference $E2E_DIFFERENCE"

# A file that cannot be written: a clear error, status 1, nothing left behind.
mkdir "$work/locked"
chmod 500 "$work/locked"
if [[ $(id -u) -ne 0 ]]; then
  "$work/show/presentation" --export "$work/locked/show.mp4" --quiet 2>"$work/stderr" &&
    e2e_fail "an export into a read-only folder succeeded"
  grep -q "export failed" "$work/stderr" || e2e_fail "no error: $(cat "$work/stderr")"
fi
"$work/show/presentation" --export "$work/missing/show.mp4" --quiet 2>"$work/stderr" &&
  e2e_fail "an export into a missing folder succeeded"
grep -q "^presentation: export failed: cannot write .*missing/show.mp4" "$work/stderr" ||
  e2e_fail "error: $(cat "$work/stderr")"
# Stopped by Ctrl+C while it writes: status 1 and nothing left behind. The real sound files
# make the export long enough to be stopped halfway.
mkdir -p "$work/stopped" "$work/real"
cp "$program" "$(dirname "$program")/presentation-export" "$work/real/"
cp -r "$E2E_SOUND_SOURCE" "$work/real/Sound"
# With job control on, the export does not start ignoring SIGINT as a script's background job
# would: it gets Ctrl+C as it does in a terminal.
set -m
"$work/real/presentation" --export "$work/stopped/show.mp4" --quiet 2>"$work/stderr" &
pid=$!
set +m
writing() { [[ -n "$(find "$work/stopped" -name '*.part' -size +0)" ]]; }
e2e_poll 60 writing || e2e_fail "the export never started writing"
kill -INT "$pid"
e2e_wait_exit "$pid" 30
status=$?
((status == 1)) || e2e_fail "stopped by SIGINT: status $status; stderr: $(cat "$work/stderr")"
[[ -z "$(ls -A "$work/stopped")" ]] ||
  e2e_fail "left behind: $(ls -A "$work/stopped"); stderr: $(cat "$work/stderr")"
grep -q "export failed: stopped by a signal" "$work/stderr" || e2e_fail "$(cat "$work/stderr")"
exit 0
