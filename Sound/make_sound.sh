#!/usr/bin/env bash
# Remakes every MP3 of the show in this folder: the narrations from texts/*.txt
# (spoken by espeak-ng), the background music and the wait chime (synthesised
# by sox), all encoded by lame. Ends by checking every clip's duration.
#
# Debian packages needed: espeak-ng sox libsox-fmt-mp3 lame
#
# Usage: ./make_sound.sh           build everything, then check
#        ./make_sound.sh --check   only check the MP3s already here
set -euo pipefail

readonly VOICE=en-us SPEED=155 PITCH=45
readonly RATE=22050 BITRATE=48
readonly LEAD_IN=0.4 TAIL=0.8   # silence around an untimed narration
readonly MIN_GAP=0.15           # least silence before a timed sentence
readonly BEAT=0.6               # music tempo: 100 beats per minute
readonly MUSIC_RATE=44100       # sox's plucked string needs at least 44.1 kHz

# Graphic is played on three slides; the wait chime after eleven.
readonly GRAPHIC_PLAYS=3 WAIT_PLAYS=11

here=$(cd "$(dirname "$0")" && pwd)

# One narration for every text in texts/, named after it.
NARRATIONS=()
for text in "$here"/texts/*.txt; do NARRATIONS+=("$(basename "$text" .txt)"); done
readonly NARRATIONS

die() { echo "make_sound: $*" >&2; exit 1; }

calc() { awk "BEGIN { printf \"%.3f\", $1 }"; }
isTrue() { awk "BEGIN { exit !($1) }"; }

requireTools() {
  local missing=() tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  ((${#missing[@]} == 0)) ||
    die "missing ${missing[*]}; install with: apt-get install -y espeak-ng sox libsox-fmt-mp3 lame"
  sox -h 2>/dev/null | grep -q ' mp3 ' ||
    die "sox cannot read MP3; install with: apt-get install -y libsox-fmt-mp3"
}

duration() { soxi -D "$1"; }

# Every sox call runs repeatable (-R) so synth and dither give the same bytes each run.
# Arguments: seconds, output WAV, optional sample rate.
silence() { sox -R -n -r "${3:-$RATE}" -c 1 -b 16 "$2" trim 0 "$1"; }

# Speaks text (stdin) into a WAV trimmed of the silence espeak-ng leaves at
# both ends, so a timed sentence is heard exactly from its cue.
speak() {
  local raw="$work/raw.wav"
  espeak-ng -v "$VOICE" -s "$SPEED" -p "$PITCH" --stdin -w "$raw"
  sox -R "$raw" -r "$RATE" -c 1 -b 16 "$1" \
    silence 1 0.01 -50d reverse silence 1 0.01 -50d reverse
}

encode() {
  # Constant bit rate and no Info header: every frame is audio, so any
  # player or tool derives the same duration from the file.
  lame --quiet -t -m m --cbr -b "$BITRATE" -q 2 --resample 22.05 "$1" "$2.part"
  mv "$2.part" "$2"
}

# Prints the narration text without comment lines.
spokenText() { grep -v '^#' "$1"; }

buildPlain() {
  local text=$1 out=$2
  silence "$LEAD_IN" "$work/lead.wav"
  spokenText "$text" | speak "$work/speech.wav"
  silence "$TAIL" "$work/tail.wav"
  sox -R "$work/lead.wav" "$work/speech.wav" "$work/tail.wav" "$out"
}

# Timed text: a line "@SECONDS sentence" starts that sentence at SECONDS of the
# clip (following lines without "@" continue it); "@SECONDS" alone pads the
# clip with silence up to SECONDS. A sentence that cannot start at its cue,
# because the one before is still speaking, stops the build.
buildTimed() {
  local name=$1 text=$2 out=$3 pos=0 n=0 cue sentence gap part
  local parts=()
  while IFS=$'\t' read -r cue sentence; do
    n=$((n + 1))
    gap=$(calc "$cue - $pos")
    if ((n > 1)) && [[ -n $sentence ]] && isTrue "$gap < $MIN_GAP"; then
      die "$name: sentence at @$cue cannot start on time, the previous one ends at $pos s"
    fi
    if isTrue "$gap > 0"; then
      part="$work/gap$n.wav"
      silence "$gap" "$part"
      parts+=("$part")
      pos=$(calc "$pos + $(duration "$part")")
    fi
    [[ -n $sentence ]] || continue
    part="$work/say$n.wav"
    speak "$part" <<<"$sentence"
    parts+=("$part")
    printf '  %-8s @%-5s starts %7.2f s  ends %7.2f s  "%s..."\n' "$name" "$cue" "$pos" \
      "$(calc "$pos + $(duration "$part")")" "${sentence:0:40}"
    pos=$(calc "$pos + $(duration "$part")")
  done < <(spokenText "$text" | awk '
    /^@/ { if (started) print cue "\t" line; started = 1
           cue = substr($1, 2); line = substr($0, length($1) + 2); next }
    started && NF { line = line " " $0 }
    END { if (started) print cue "\t" line }')
  ((n > 0)) || die "$name: timed text has no @SECONDS line"
  silence "$TAIL" "$work/tail.wav"
  sox -R "${parts[@]}" "$work/tail.wav" "$out"
}

buildNarrations() {
  local name text
  for name in "${NARRATIONS[@]}"; do
    text="$here/texts/$name.txt"
    [[ -f $text ]] || die "missing narration text $text"
    if grep -q '^@' "$text"; then
      buildTimed "$name" "$text" "$work/voice.wav"
    else
      buildPlain "$text" "$work/voice.wav"
    fi
    sox -R "$work/voice.wav" "$work/final.wav" highpass 70 norm -1.5
    encode "$work/final.wav" "$here/$name.mp3"
    echo "made $name.mp3"
  done
}

# Note name such as C4, F#3 or Bb5 to its frequency in Hz (A4 = 440).
noteHz() {
  awk -v note="$1" 'BEGIN {
    split("9 11 0 2 4 5 7", semis, " ")   # A B C D E F G
    s = semis[index("ABCDEFG", substr(note, 1, 1))]
    rest = substr(note, 2)
    if (substr(rest, 1, 1) == "#") { s++; rest = substr(rest, 2) }
    if (substr(rest, 1, 1) == "b") { s--; rest = substr(rest, 2) }
    midi = 12 * (rest + 1) + s
    printf "%.2f", 440 * 2 ^ ((midi - 69) / 12) }'
}

# One note of the given voice into a WAV of exactly `secs` seconds.
# Voices: melody (plucked string over a soft sine), bass and arp (plucked
# string), pad (sustained sine triad, notes separated by "+").
renderNote() {
  local voice=$1 note=$2 secs=$3 out=$4 hz tones=() n
  if [[ $note == R ]]; then
    silence "$secs" "$out" "$MUSIC_RATE"
    return
  fi
  case $voice in
    melody)
      hz=$(noteHz "$note")
      sox -R -c 2 -r "$MUSIC_RATE" -n -c 1 -b 16 "$out" synth "$secs" pluck "$hz" sine "$hz" \
        fade q 0.01 "$secs" "$(calc "$secs * 0.7")" ;;
    bass | arp)
      sox -R -n -r "$MUSIC_RATE" -c 1 -b 16 "$out" synth "$secs" pluck "$(noteHz "$note")" \
        fade 0 "$secs" 0.05 ;;
    pad)
      for n in ${note//+/ }; do tones+=(sine "$(noteHz "$n")"); done
      sox -R -c "$((${#tones[@]} / 2))" -r "$MUSIC_RATE" -n -c 1 -b 16 "$out" synth "$secs" "${tones[@]}" \
        fade h 0.4 "$secs" 0.8 ;;
  esac
}

# Renders a voice from "NOTE:BEATS" words into one WAV track.
renderVoice() {
  local voice=$1 out=$2 word files=() i=0
  shift 2
  for word in "$@"; do
    i=$((i + 1))
    renderNote "$voice" "${word%%:*}" "$(calc "${word##*:} * $BEAT")" "$work/$voice$i.wav"
    files+=("$work/$voice$i.wav")
  done
  sox -R "${files[@]}" "$out"
}

# A 22-bar piece in C major: intro, two eight-bar phrases and a closing
# phrase. Each chord gives a bass line (beats 1 and 3), an Alberti
# accompaniment in eighths and a soft sustained pad; the melody rides on top.
buildMusic() {
  local -A bass=([C]=C3 [Am]=A2 [F]=F2 [G]=G2 [Dm]=D3 [Em]=E3)
  local -A pad=([C]=C4+E4+G4 [Am]=A3+C4+E4 [F]=A3+C4+F4 [G]=B3+D4+G4 [Dm]=A3+D4+F4 [Em]=B3+E4+G4)
  local -A alberti=([C]="C4 G4 E4 G4" [Am]="A3 E4 C4 E4" [F]="F3 C4 A3 C4"
    [G]="G3 D4 B3 D4" [Dm]="D4 A4 F4 A4" [Em]="E4 B4 G4 B4")
  local chords=(C G  C Am F G C Am Dm G  F G Em Am F G C C  F G C C)
  local melody=(
    R:4 R:4
    E5:1 D5:0.5 C5:0.5 E5:1 G5:1   A5:1.5 G5:0.5 E5:2   F5:1 A5:1 G5:1 F5:1   D5:1 B4:1 D5:2
    E5:1 D5:0.5 C5:0.5 E5:1 G5:1   A5:1 C6:1 B5:0.5 A5:0.5 E5:1   F5:1.5 E5:0.5 D5:1 F5:1
    G5:1 F5:0.5 E5:0.5 D5:2
    C6:1.5 A5:0.5 F5:2   D6:1.5 B5:0.5 G5:2   E5:1 G5:1 B5:1 G5:1   A5:1 C6:1 A5:1 E5:1
    F5:1 A5:1 C6:1 A5:1   G5:1 B5:1 D6:1 B5:1   C6:2 G5:1 E5:1   C5:3 R:1
    A5:1.5 G5:0.5 F5:1 A5:1   G5:1.5 F5:0.5 D5:1 B4:1   C5:2 E5:1 G5:1   C6:4)
  local bassWords=() padWords=() arpWords=() chord note total
  for chord in "${chords[@]}"; do
    bassWords+=("${bass[$chord]}:2" "${bass[$chord]}:2")
    padWords+=("${pad[$chord]}:4")
    for note in ${alberti[$chord]} ${alberti[$chord]}; do arpWords+=("$note:0.5"); done
  done
  renderVoice melody "$work/melody.wav" "${melody[@]}"
  renderVoice bass "$work/bass.wav" "${bassWords[@]}"
  renderVoice pad "$work/pad.wav" "${padWords[@]}"
  renderVoice arp "$work/arp.wav" "${arpWords[@]}"
  sox -R -m -v 0.45 "$work/melody.wav" -v 0.22 "$work/bass.wav" -v 0.1 "$work/pad.wav" \
    -v 0.15 "$work/arp.wav" "$work/mix.wav"
  # Let the last chord ring through the reverb, then fade the whole tail out.
  total=$(calc "$(duration "$work/mix.wav") + 2.5")
  sox -R "$work/mix.wav" "$work/music.wav" gain -3 lowpass 6000 pad 0 2.5 reverb 35 50 80 \
    fade q 0.3 "$total" 6 rate "$RATE" norm -8
  encode "$work/music.wav" "$here/Music.mp3"
  echo "made Music.mp3"
}

# Soft two-note chime ("ding-dong"): each strike is a sine with a quieter
# octave partial, decaying away.
buildWait() {
  local strikes=(E6 C6) i=0 hz note
  for note in "${strikes[@]}"; do
    i=$((i + 1))
    hz=$(noteHz "$note")
    sox -R -n -r "$RATE" -c 1 -b 16 "$work/fund$i.wav" synth 1.5 sine "$hz" fade l 0.01 1.5 1.45
    sox -R -n -r "$RATE" -c 1 -b 16 "$work/over$i.wav" synth 1.5 sine "$(calc "$hz * 2")" fade l 0.01 1.5 1.45 vol 0.2
    sox -R -m "$work/fund$i.wav" "$work/over$i.wav" "$work/strike$i.wav"
  done
  sox -R "$work/strike2.wav" "$work/late.wav" pad 0.35
  sox -R -m "$work/strike1.wav" "$work/late.wav" "$work/chime.wav" \
    gain -6 fade 0 -0 0.3 lowpass 5000 reverb 20 norm -8
  encode "$work/chime.wav" "$here/Wait.mp3"
  echo "made Wait.mp3"
}

# Reports each clip's duration against its allowed range, the length of the
# whole show and the folder size; fails if anything is out of range.
checkAll() {
  local failed=0 name secs min max total=0 wait plays size
  echo
  printf '%-14s %8s   %s\n' file seconds allowed
  for name in "${NARRATIONS[@]}" Music Wait; do
    [[ -f $here/$name.mp3 ]] || { echo "missing $name.mp3"; failed=1; continue; }
    secs=$(duration "$here/$name.mp3")
    case $name in
      Title) min=50 max=70 ;;
      Feature) min=90 max=120 ;;
      Music) min=40 max=70 ;;
      Wait) min=1 max=3 ;;
      *) min=8 max=40 ;;
    esac
    if isTrue "$secs >= $min && $secs <= $max"; then
      printf '%-14s %8.2f   %s..%s\n' "$name.mp3" "$secs" "$min" "$max"
    else
      printf '%-14s %8.2f   %s..%s  OUT OF RANGE\n' "$name.mp3" "$secs" "$min" "$max"
      failed=1
    fi
    case $name in
      Music) ;;
      Wait) wait=$secs ;;
      *) plays=1; [[ $name == Graphic ]] && plays=$GRAPHIC_PLAYS
         total=$(calc "$total + $secs * $plays") ;;
    esac
  done
  if ((failed == 0)); then
    total=$(calc "$total + $wait * $WAIT_PLAYS")
    printf 'whole show: %.1f s = %.2f min (allowed 8..12 min)\n' "$total" "$(calc "$total / 60")"
    isTrue "$total >= 480 && $total <= 720" || { echo "whole show OUT OF RANGE"; failed=1; }
  fi
  size=$(du -sb "$here" | cut -f1)
  printf 'folder size: %.2f MB (allowed under 12 MB)\n' "$(calc "$size / 1000000")"
  ((size < 12000000)) || { echo "folder size OUT OF RANGE"; failed=1; }
  ((failed == 0)) || die "check failed"
  echo "all checks passed"
}

main() {
  if [[ ${1:-} == --check ]]; then
    requireTools sox soxi
  else
    [[ $# -eq 0 ]] || die "usage: $0 [--check]"
    requireTools espeak-ng sox soxi lame
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    buildNarrations
    buildMusic
    buildWait
  fi
  checkAll
}

main "$@"
