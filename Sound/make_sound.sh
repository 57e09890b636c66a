#!/usr/bin/env bash
# Remakes every MP3 of the show in this folder: the narrations from texts/*.txt
# (spoken by RHVoice with its English voice "alan"), the background music and
# the wait chime (synthesised by sox). ffmpeg levels them all by loudness and
# lame encodes them. Each narration also gets its captions in WebVTT
# (NAME.vtt), timed from where its words are heard. Ends by checking every clip.
#
# Debian packages needed: rhvoice rhvoice-english (in Debian's non-free
# section; --install adds it), pocketsphinx pocketsphinx-en-us python3 sox
# libsox-fmt-mp3 lame ffmpeg
#
# Usage: ./make_sound.sh           build everything, then check
#        ./make_sound.sh NAME...   build only the named narrations (texts/NAME.txt), then check
#        ./make_sound.sh --check   only check the MP3s already here
#        ./make_sound.sh --install install the packages above (as root), with non-free
set -euo pipefail

readonly PACKAGES="rhvoice rhvoice-english pocketsphinx pocketsphinx-en-us python3 sox libsox-fmt-mp3 lame ffmpeg"
# RHVoice is in Debian's non-free section; the install step adds that section
# of the same archive as a sources entry of its own.
readonly NON_FREE_SOURCES=/etc/apt/sources.list.d/voxtally-sound-non-free.sources
readonly MODEL=/usr/share/pocketsphinx/model/en-us  # the recogniser that times the captions

# Pace: every narration is spoken at one rate (percent of the voice's own), so
# the tempo does not jump between slides; it is chosen so that the whole show
# averages about 145 words a minute. A narration of long words is slower in
# words, not in syllables. The two timed narrations are spoken a little faster:
# at the common rate "A serial link carries the call records." would still be
# heard when the next picture's sentence has to start.
readonly SPEED=87 TIMED_SPEED=95
# A listener hears tempo in syllables: at the common rate a text of short
# words (dates, lists) sounds slow and one of long words hurried. These
# narrations get a rate of their own so that their syllables come about as
# fast as the others'.
declare -Ar SPEED_OF=([Web]=94 [Graphic]=84)
readonly SHOW_WPM_MIN=140 SHOW_WPM_MAX=150 WPM_MIN=125 WPM_MAX=165
readonly SENTENCE_GAP=0.45      # silence between two sentences of one paragraph
readonly TOPIC_GAP=0.9          # silence after a paragraph: the topic changes
readonly PHRASE_PAUSE=0.15      # silence added at a comma, semicolon or colon
readonly CLOSING_PITCH=89       # percent of the voice's pitch: about 2 semitones lower
# Every edge of a sentence or phrase is faded, never cut. The voice often
# still sounds at the end of a phrase, so the fade-out is the longer.
readonly FADE_IN=0.01 FADE_OUT=0.03
readonly RATE=32000 BITRATE=64  # the voice speaks at 24 kHz; its sound ends at 8 kHz
readonly LEAD_IN=0.4 TAIL=0.8   # silence around an untimed narration
readonly MIN_GAP=0.3 MAX_GAP=1.2  # silence allowed before a timed sentence
readonly CUE_TOLERANCE=0.3      # a timed sentence must be heard this close to its cue
readonly CAPTION_TOLERANCE=0.15 # a caption must start this close to its first word
readonly BEAT=0.6               # music tempo: 100 beats per minute
readonly RING=8                 # seconds the last chord of the music takes to die away
readonly MUSIC_RATE=44100 MUSIC_BITRATE=128  # sox's plucked string needs at least 44.1 kHz

# Loudness targets (EBU R 128 integrated loudness) and the true-peak ceiling.
# Music and chime sit 5 LU under the voice; the limiter aims 1.5 dB under the
# ceiling, which leaves room for the overshoot that MP3 encoding adds.
readonly VOICE_LUFS=-18 BED_LUFS=-23 LUFS_TOLERANCE=0.5
readonly PEAK_DBTP=-1.5 LIMIT_DBTP=-3

# lame's encoder delay plus the decoder's (576 + 529 samples). Without an Info
# header no decoder skips them, so a narration loses that much of its leading
# silence before encoding and is then heard exactly on its own timeline.
readonly CODEC_DELAY=1105

# Graphic is played on three slides; the wait chime after eleven.
readonly GRAPHIC_PLAYS=3 WAIT_PLAYS=11

here=$(cd "$(dirname "$0")" && pwd)

# One narration for every text in texts/, named after it.
NARRATIONS=()
for text in "$here"/texts/*.txt; do NARRATIONS+=("$(basename "$text" .txt)"); done
readonly NARRATIONS

die() { echo "make_sound: $*" >&2; exit 1; }

calc() { awk "BEGIN { printf \"%.3f\", ($1) }"; }
isTrue() { awk "BEGIN { exit !($1) }"; }

requireTools() {
  local missing=() tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  ((${#missing[@]} == 0)) || die "missing ${missing[*]}; install with: $0 --install"
  sox -h 2>/dev/null | grep -q ' mp3 ' ||
    die "sox cannot read MP3; install with: apt-get install -y libsox-fmt-mp3"
}

requireVoice() {
  echo Test | RHVoice-test -p alan -o "$work/test.wav" 2>/dev/null && [[ -s $work/test.wav ]] ||
    die "RHVoice has no voice alan; install with: $0 --install"
  [[ -f $MODEL/cmudict-en-us.dict ]] ||
    die "missing the recogniser's model; install with: $0 --install"
}

# Installs the packages the script needs. RHVoice is in Debian's non-free
# section, which the system's own sources may leave out: a sources entry of
# this script's own adds it for the same archive and release.
installPackages() {
  local release
  ((EUID == 0)) || die "--install must run as root"
  release=$(. /etc/os-release && echo "$VERSION_CODENAME")
  [[ -n $release ]] || die "cannot tell the Debian release from /etc/os-release"
  echo "make_sound: adding Debian's non-free section ($release) in $NON_FREE_SOURCES for RHVoice"
  printf '%s\n' "Types: deb" "URIs: http://deb.debian.org/debian" "Suites: $release" \
    "Components: non-free" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" \
    >"$NON_FREE_SOURCES"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $PACKAGES
}

duration() { soxi -D "$1"; }

# Every sox call runs repeatable (-R) so synth and dither give the same bytes each run.
# Arguments: seconds, output WAV, optional sample rate.
silence() { sox -R -n -r "${3:-$RATE}" -c 1 -b 16 "$2" trim 0 "$1"; }

# Removes the silence at both ends of a WAV and fades the new edges in and
# out, so no sentence starts or stops with a click.
trimSilence() {
  sox -R "$1" "$2" silence 1 0.01 -50d fade h "$FADE_IN" \
    reverse silence 1 0.01 -50d fade h "$FADE_OUT" reverse
}

# Splits text (stdin; paragraphs separated by blank lines) into one sentence
# a line, as "GAP<tab>sentence": GAP is the silence that follows the sentence,
# TOPIC_GAP after the last one of a paragraph, else SENTENCE_GAP. A sentence
# ends with ".", "!" or "?" before a space or the end of a line.
sentencesOf() {
  awk -v short="$SENTENCE_GAP" -v long="$TOPIC_GAP" '
    function flush(   rest, n, i, cut) {
      rest = paragraph; n = 0
      while (match(rest, /[.!?]( |$)/)) {
        cut = RSTART + RLENGTH - 1
        said[++n] = substr(rest, 1, cut)
        rest = substr(rest, cut + 1)
      }
      if (rest ~ /[^ ]/) said[++n] = rest
      for (i = 1; i <= n; i++) { sub(/ +$/, "", said[i]); print (i == n ? long : short) "\t" said[i] }
      paragraph = ""
    }
    NF { gsub(/^ +| +$/, ""); paragraph = paragraph == "" ? $0 : paragraph " " $0; next }
    { flush() }
    END { flush() }'
}

# Speaks text (stdin) into a WAV that starts and ends with sound, so a timed
# sentence is heard exactly from its cue. RHVoice speaks each sentence
# (sentencesOf) in a call of its own, from its respelt text (spoken_text.py);
# the recogniser finds where its words are (word_times.py), PHRASE_PAUSE goes
# into each break at a comma, semicolon or colon (phrase_pauses.py), the words
# are found again for the captions, and the sentences are joined with the
# silence that follows each. The last sentence
# of a paragraph of two sentences or more is spoken lower (CLOSING_PITCH), so
# the paragraph closes the way a presenter closes a topic; so is the last
# sentence of the text when the second argument is 1 (the text ends the
# narration). A paragraph of one sentence keeps the voice's own pitch:
# lowering every sentence of it would only make the voice lower. The third
# argument is the voice's rate; the fourth, seconds, lengthens every phrase
# break and every pause between sentences alike. Writes $work/spoken.tsv: one line per written word, with
# its sentence, where it starts and ends in the WAV (seconds) and its text.
speak() {
  local out=$1 closes=$2 speed=$3 extra=${4:-0} parts=() at=0 gap sentence n=0 gaps=() lines=()
  local line pitch
  mapfile -t lines < <(sentencesOf)
  ((${#lines[@]} > 0)) || die "nothing to speak"
  : >"$work/spoken.tsv"
  for line in "${lines[@]}"; do
    n=$((n + 1))
    gap=${line%%$'\t'*} sentence=${line#*$'\t'}
    gaps+=("$gap")
    pitch=100
    if { [[ $gap == "$TOPIC_GAP" ]] && ((n > 1)) && [[ ${gaps[n - 2]} == "$SENTENCE_GAP" ]]; } ||
      ((n == ${#lines[@]} && closes)); then
      pitch=$CLOSING_PITCH
    fi
    python3 "$here/spoken_text.py" <<<"$sentence" |
      RHVoice-test -p alan -r "$speed" -t "$pitch" -o "$work/utt.wav"
    sox -R "$work/utt.wav" -r "$RATE" "$work/uttRate.wav"
    trimSilence "$work/uttRate.wav" "$work/said.wav"
    sox -R "$work/said.wav" -r 16000 "$work/said16k.wav"
    python3 "$here/word_times.py" "$n" 0 "$work/said16k.wav" "$MODEL/cmudict-en-us.dict" \
      "$MODEL" <<<"$sentence" >"$work/said.tsv"
    if ((n > 1)); then
      silence "$(calc "${gaps[n - 2]} + $extra")" "$work/pause$n.wav"
      parts+=("$work/pause$n.wav")
      at=$((at + $(soxi -s "$work/pause$n.wav")))
    fi
    python3 "$here/phrase_pauses.py" "$work/said.wav" "$work/sentence$n.wav" \
      "$(calc "$PHRASE_PAUSE + $extra")" "$FADE_IN" "$FADE_OUT" <"$work/said.tsv"
    # The words are found again with the pauses in, as the listener hears them.
    sox -R "$work/sentence$n.wav" -r 16000 "$work/sentence16k.wav"
    python3 "$here/word_times.py" "$n" "$(awk -v at="$at" -v rate="$RATE" 'BEGIN { printf "%.6f", at / rate }')" \
      "$work/sentence16k.wav" "$MODEL/cmudict-en-us.dict" "$MODEL" <<<"$sentence" >>"$work/spoken.tsv"
    parts+=("$work/sentence$n.wav")
    at=$((at + $(soxi -s "$work/sentence$n.wav")))
  done
  sox -R "${parts[@]}" "$out"
}

# How many breaks speak lengthens by its fourth argument in a text (stdin):
# its phrase breaks and the pauses between its sentences.
breaksIn() {
  sentencesOf | awk -F '\t' '{ n += gsub(/[,;:]( |$)/, "", $2) } END { print n + NR - 1 }'
}

# Integrated loudness in LUFS and true peak in dBTP of a sound file, as "LUFS PEAK".
loudness() {
  ffmpeg -nostdin -hide_banner -nostats -i "$1" -af ebur128=peak=true:framelog=40 -f null - 2>&1 |
    awk '$1 == "I:" { lufs = $2 } $1 == "Peak:" { peak = $2 } END { print lufs, peak }'
}

# Brings a WAV to an integrated loudness, holding its true peak under
# LIMIT_DBTP with a look-ahead limiter run at four times the sample rate. The
# limiter takes a little loudness off the loudest clips, so a second pass
# corrects the gain from what the first one measured.
level() {
  local in=$1 out=$2 target=$3 rate=$4 ceiling=${5:-$LIMIT_DBTP} gain lufs
  read -r lufs _ < <(loudness "$in")
  gain=$(calc "$target - $lufs")
  for _ in 1 2; do
    ffmpeg -nostdin -v error -y -i "$in" -af "volume=${gain}dB:precision=double,aresample=$((rate * 4)),\
alimiter=limit=$(calc "10 ^ ($ceiling / 20)"):attack=2:release=40:level=disabled:latency=1,aresample=$rate" \
      -c:a pcm_s16le -bitexact "$out"
    read -r lufs _ < <(loudness "$out")
    gain=$(calc "$gain + $target - $lufs")
  done
}

encode() {
  # Constant bit rate and no Info header: every frame is audio, so any
  # player or tool derives the same duration from the file.
  local in=$1 out=$2 rate=$3 bitrate=$4
  lame --quiet -t -m m --cbr -b "$bitrate" -q 2 --resample "$(calc "$rate / 1000")" "$in" "$out.part"
  mv "$out.part" "$out"
}

# Levels a WAV to a loudness and encodes it. The decoded MP3 measures about
# 0.4 LU quieter than the WAV it came from, so the level is set a second time,
# aiming off by what the first MP3 missed. Encoding can also lift the true
# peak over LIMIT_DBTP; then the limiter runs again, as much lower as the MP3
# went over.
levelAndEncode() {
  local in=$1 out=$2 target=$3 rate=$4 bitrate=$5 aim=$3 lufs peak
  level "$in" "$work/leveled.wav" "$aim" "$rate"
  encode "$work/leveled.wav" "$out" "$rate" "$bitrate"
  read -r lufs _ < <(loudness "$out")
  aim=$(calc "$aim + $target - $lufs")
  level "$in" "$work/leveled.wav" "$aim" "$rate"
  encode "$work/leveled.wav" "$out" "$rate" "$bitrate"
  read -r _ peak < <(loudness "$out")
  if isTrue "$peak > $LIMIT_DBTP"; then
    level "$in" "$work/leveled.wav" "$aim" "$rate" "$(calc "2 * $LIMIT_DBTP - $peak")"
    encode "$work/leveled.wav" "$out" "$rate" "$bitrate"
  fi
}

# Prints the narration text without comment lines.
spokenText() { grep -v '^#' "$1"; }

# What a narration says: its text without the "@SECONDS" marks.
spokenWords() { spokenText "$1" | sed 's/^@[0-9.]*//'; }

wordCount() { spokenWords "$1" | wc -w; }

buildPlain() {
  local name=$1 text=$2 out=$3
  silence "$LEAD_IN" "$work/lead.wav"
  speak "$work/speech.wav" 1 "${SPEED_OF[$name]:-$SPEED}" < <(spokenText "$text")
  spokenAt "$(soxi -s "$work/lead.wav")" 1 >"$work/captions.tsv"
  silence "$TAIL" "$work/tail.wav"
  sox -R "$work/lead.wav" "$work/speech.wav" "$work/tail.wav" "$out"
}

# The words of spoken.tsv moved to where the speech starts in the narration
# (in samples), their sentences numbered after a prefix.
spokenAt() {
  awk -F '\t' -v OFS='\t' -v at="$1" -v prefix="$2" -v rate="$RATE" \
    '{ printf "%s.%s\t%.6f\t%.6f\t%s\n", prefix, $1, $2 + at / rate, $3 + at / rate, $4 }' \
    "$work/spoken.tsv"
}

# Lists the timed sentences of a text, one per line as "SECONDS<tab>sentence":
# a line "@SECONDS sentence" starts one (following lines without "@" continue
# it); "@SECONDS" alone gives an empty sentence, which pads the clip.
timedSentences() {
  spokenText "$1" | awk '
    /^@/ { if (started) print cue "\t" line; started = 1
           cue = substr($1, 2); line = substr($0, length($1) + 2); next }
    started && NF { line = line " " $0 }
    END { if (started) print cue "\t" line }'
}

# Timed text: each sentence starts at its cue, with silence before it. A
# sentence that would leave more than MAX_GAP of silence before the next cue
# is spoken again with its pauses lengthened, so that TOPIC_GAP is left. A
# sentence that cannot start on time, because the one before is still
# speaking, or that follows a long silence all the same, stops the build.
buildTimed() {
  local name=$1 text=$2 out=$3 pos=0 n=0 gap part at=0 parts=() cues=() said=() k next
  local line closes spare breaks longer
  while IFS=$'\t' read -r k line; do cues+=("$k") said+=("$line"); done < <(timedSentences "$text")
  ((${#cues[@]} > 0)) || die "$name: timed text has no @SECONDS line"
  : >"$work/captions.tsv"
  for ((n = 1; n <= ${#cues[@]}; n++)); do
    gap=$(calc "${cues[n - 1]} - $pos")
    if ((n > 1)) && [[ -n ${said[n - 1]} ]]; then
      isTrue "$gap >= $MIN_GAP" ||
        die "$name: sentence at @${cues[n - 1]} cannot start on time, the previous one ends at $pos s"
      isTrue "$gap <= $MAX_GAP" ||
        die "$name: $gap s of silence before the sentence at @${cues[n - 1]}; say more about the picture before it"
    fi
    if isTrue "$gap > 0"; then
      part="$work/gap$n.wav"
      silence "$gap" "$part"
      parts+=("$part")
      pos=$(calc "$pos + $(duration "$part")")
      at=$((at + $(soxi -s "$part")))
    fi
    [[ -n ${said[n - 1]} ]] || continue
    next=""
    for ((k = n; k < ${#cues[@]}; k++)); do [[ -n ${said[k]} ]] && { next=${cues[k]}; break; }; done
    part="$work/say$n.wav"
    closes=$([[ -z $next ]] && echo 1 || echo 0)
    speak "$part" "$closes" "$TIMED_SPEED" <<<"${said[n - 1]}"
    spare=$(calc "${next:-0} - $pos - $(duration "$part")")
    breaks=$(breaksIn <<<"${said[n - 1]}") longer=0
    if [[ -n $next ]] && ((breaks > 0)) && isTrue "$spare > $MAX_GAP"; then
      longer=$(calc "($spare - $TOPIC_GAP) / $breaks")
      speak "$part" "$closes" "$TIMED_SPEED" "$longer" <<<"${said[n - 1]}"
    fi
    spokenAt "$at" "$n" >>"$work/captions.tsv"
    at=$((at + $(soxi -s "$part")))
    parts+=("$part")
    printf '  %-8s @%-5s starts %7.2f s  ends %7.2f s  %2d pauses +%.2f s  "%s..."\n' "$name" \
      "${cues[n - 1]}" "$pos" "$(calc "$pos + $(duration "$part")")" "$breaks" "$longer" \
      "${said[n - 1]:0:40}"
    pos=$(calc "$pos + $(duration "$part")")
  done
  silence "$TAIL" "$work/tail.wav"
  sox -R "${parts[@]}" "$work/tail.wav" "$out"
}

# Builds the narrations named in the arguments.
buildNarrations() {
  local name text
  for name in "$@"; do
    text="$here/texts/$name.txt"
    [[ -f $text ]] || die "missing narration text $text"
    if grep -q '^@' "$text"; then
      buildTimed "$name" "$text" "$work/voice.wav"
    else
      buildPlain "$name" "$text" "$work/voice.wav"
    fi
    sox -R "$work/voice.wav" "$work/filtered.wav" highpass 70 trim "${CODEC_DELAY}s"
    levelAndEncode "$work/filtered.wav" "$here/$name.mp3" "$VOICE_LUFS" "$RATE" "$BITRATE"
    writeCaptions "$name" <"$work/captions.tsv" >"$here/$name.vtt"
    echo "made $name.mp3"
  done
}

# Captions in WebVTT from a narration's words ("SENTENCE<tab>START<tab>END<tab>
# WORD" lines, seconds on the MP3's timeline, which the codec-delay trim keeps
# equal to the WAV's); caption_split.py holds the rules that cut sentences
# into cues and lines.
writeCaptions() { python3 "$here/caption_split.py" "$1"; }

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

# One note of the given voice into a WAV of exactly `secs` seconds. A note
# that rings (the last of the piece) decays over its last `ring` seconds by
# a logarithmic fade, 20 dB a second, as a struck string dies away.
# Voices: melody (plucked string over a soft sine), bass and arp (plucked
# string), pad (sustained sine triad, notes separated by "+").
renderNote() {
  local voice=$1 note=$2 secs=$3 out=$4 ring=${5:-0} hz tones=() n release=1 decay=()
  if [[ $note == R ]]; then
    silence "$secs" "$out" "$MUSIC_RATE"
    return
  fi
  if isTrue "$ring > 0"; then
    release=0
    decay=(fade l 0 "$secs" "$ring")
  fi
  case $voice in
    melody)
      hz=$(noteHz "$note")
      sox -R -c 2 -r "$MUSIC_RATE" -n -c 1 -b 16 "$out" synth "$secs" pluck "$hz" sine "$hz" \
        fade q 0.01 "$secs" "$(calc "$secs * 0.7 * $release")" "${decay[@]}" ;;
    bass | arp)
      sox -R -n -r "$MUSIC_RATE" -c 1 -b 16 "$out" synth "$secs" pluck "$(noteHz "$note")" \
        fade 0 "$secs" "$(calc "0.05 * $release")" "${decay[@]}" ;;
    pad)
      for n in ${note//+/ }; do tones+=(sine "$(noteHz "$n")"); done
      sox -R -c "$((${#tones[@]} / 2))" -r "$MUSIC_RATE" -n -c 1 -b 16 "$out" synth "$secs" "${tones[@]}" \
        fade h 0.4 "$secs" "$(calc "0.8 * $release")" "${decay[@]}" ;;
  esac
}

# Renders a voice from "NOTE:BEATS" words into one WAV track; its last note
# rings on for RING seconds.
renderVoice() {
  local voice=$1 out=$2 word files=() i=0 secs ring=0
  shift 2
  for word in "$@"; do
    i=$((i + 1))
    secs=$(calc "${word##*:} * $BEAT")
    if ((i == $#)); then
      ring=$RING
      secs=$(calc "$secs + $ring")
    fi
    renderNote "$voice" "${word%%:*}" "$secs" "$work/$voice$i.wav" "$ring"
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
  # The last chord is struck once and left to ring, not arpeggiated.
  arpWords=("${arpWords[@]:0:${#arpWords[@]}-8}" "E4:4")
  renderVoice melody "$work/melody.wav" "${melody[@]}"
  renderVoice bass "$work/bass.wav" "${bassWords[@]}"
  renderVoice pad "$work/pad.wav" "${padWords[@]}"
  renderVoice arp "$work/arp.wav" "${arpWords[@]}"
  sox -R -m -v 0.45 "$work/melody.wav" -v 0.22 "$work/bass.wav" -v 0.1 "$work/pad.wav" \
    -v 0.15 "$work/arp.wav" "$work/mix.wav"
  # The reverb's tail needs room after the last chord has faded; the closing
  # fade takes it smoothly to digital silence, and half a second of it ends the clip.
  total=$(calc "$(duration "$work/mix.wav") + 1.5")
  sox -R "$work/mix.wav" "$work/reverb.wav" gain -3 lowpass 6000 pad 0 1.5 reverb 35 50 80 \
    fade q 0.3 "$total" 1.5
  sox -R "$work/reverb.wav" "$work/ended.wav" pad 0 0.5
  levelAndEncode "$work/ended.wav" "$here/Music.mp3" "$BED_LUFS" "$MUSIC_RATE" "$MUSIC_BITRATE"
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
    gain -6 fade 0 -0 0.3 lowpass 5000 reverb 20
  levelAndEncode "$work/chime.wav" "$here/Wait.mp3" "$BED_LUFS" "$RATE" "$BITRATE"
  echo "made Wait.mp3"
}

# Speaking pace of a narration MP3 in words per minute, over the time from
# its first sound to its last. In a timed narration a silence that waits for
# a cue counts only as long as the pause at a change of topic: it belongs to
# the pictures, not to the pace.
wordsPerMinute() {
  local mp3=$1 text=$2 seconds cue sentence n=0 waited
  sox "$mp3" "$work/check.wav"
  trimSilence "$work/check.wav" "$work/speech.wav"
  seconds=$(duration "$work/speech.wav")
  if grep -q '^@' "$text"; then
    while IFS=$'\t' read -r cue sentence; do
      [[ -n $sentence ]] || continue
      n=$((n + 1))
      ((n > 1)) || continue
      waited=$(calc "$cue - $(soundEndsBefore "$mp3" "$cue")")
      if isTrue "$waited > $TOPIC_GAP"; then seconds=$(calc "$seconds - $waited + $TOPIC_GAP"); fi
    done < <(timedSentences "$text")
  fi
  calc "$(wordCount "$text") * 60 / $seconds"
}

# Second of an MP3 at which a timed sentence is heard: of the silences in the
# two seconds before its cue and the second after, the one that ends nearest
# the cue. Prints nothing if there is no such silence.
soundStartsAt() {
  local mp3=$1 cue=$2
  ffmpeg -nostdin -hide_banner -nostats -i "$mp3" -af \
    "atrim=start=$(calc "$cue > 2 ? $cue - 2 : 0"):end=$(calc "$cue + 1"),silencedetect=n=-40dB:d=0.1" \
    -f null - 2>&1 | awk -v cue="$cue" '$4 == "silence_end:" {
      off = $5 - cue; if (off < 0) off = -off
      if (heard == "" || off < best) { heard = $5; best = off } }
    END { print heard }'
}

# Second of an MP3 at which the sound before a cue ends: the search looks
# back from the cue over more than the longest silence allowed there.
soundEndsBefore() {
  local mp3=$1 cue=$2 from
  from=$(calc "$cue > $MAX_GAP + 1 ? $cue - $MAX_GAP - 1 : 0")
  sox "$mp3" "$work/window.wav" trim "$from" "$(calc "$cue - $from")"
  sox "$work/window.wav" "$work/rest.wav" reverse silence 1 0.005 -40d
  calc "$from + $(duration "$work/rest.wav")"
}

# Checks where each timed sentence of a narration is heard in its MP3.
checkCues() {
  local name=$1 failed=0 cue sentence heard
  while IFS=$'\t' read -r cue sentence; do
    [[ -n $sentence ]] || continue
    heard=$(soundStartsAt "$here/$name.mp3" "$cue")
    if [[ -z $heard ]]; then
      printf '  %-8s cue %5s s  NO SILENCE BEFORE IT\n' "$name" "$cue"
      failed=1
    elif isTrue "$heard - $cue <= $CUE_TOLERANCE && $cue - $heard <= $CUE_TOLERANCE"; then
      printf '  %-8s cue %5s s  heard at %6.2f s\n' "$name" "$cue" "$heard"
    else
      printf '  %-8s cue %5s s  heard at %6.2f s  OFF CUE\n' "$name" "$cue" "$heard"
      failed=1
    fi
  done < <(timedSentences "$here/texts/$name.txt")
  return "$failed"
}

# Checks that each caption of a narration starts within CAPTION_TOLERANCE of
# the speech it shows, measured in its MP3 (caption_timing.py).
checkCaptions() {
  local name=$1 report
  sox -D "$here/$name.mp3" -r 16000 "$work/captioned.wav"
  if report=$(python3 "$here/caption_timing.py" "$CAPTION_TOLERANCE" "$here/$name.vtt" \
    "$work/captioned.wav" "$MODEL/cmudict-en-us.dict" "$MODEL"); then
    printf '  %-8s %3s cues, the furthest %s s from its speech\n' "$name" ${report##*$'\n'}
  else
    printf '%s\n' "$report" | sed '$d' | sed "s/^/  $name  OFF: /"
    return 1
  fi
}

# Reports each clip's duration, loudness, true peak and pace against what is
# allowed, where the timed sentences are heard, the length of the whole show
# and the folder size; fails if anything is out of range.
checkAll() {
  local failed=0 name secs min max total=0 wait plays size lufs peak wpm notes
  local rate want bits words=0 speaking=0 showWpm
  echo
  printf '%-13s %8s %9s %7s %6s   %s\n' file seconds LUFS dBTP wpm "allowed seconds"
  for name in "${NARRATIONS[@]}" Music Wait; do
    [[ -f $here/$name.mp3 ]] || { echo "missing $name.mp3"; failed=1; continue; }
    secs=$(duration "$here/$name.mp3")
    read -r lufs peak < <(loudness "$here/$name.mp3")
    notes=""
    case $name in
      Title) min=50 max=70 ;;
      Feature) min=90 max=120 ;;
      Music) min=40 max=70 ;;
      Wait) min=1 max=3 ;;
      *) min=8 max=40 ;;
    esac
    isTrue "$secs >= $min && $secs <= $max" || notes+="  DURATION OUT OF RANGE"
    case $name in
      Music | Wait) want=$BED_LUFS; wpm="-"; rate=$MUSIC_RATE; bits=$MUSIC_BITRATE
                    [[ $name == Wait ]] && { rate=$RATE; bits=$BITRATE; } ;;
      *) want=$VOICE_LUFS; rate=$RATE; bits=$BITRATE
         wpm=$(wordsPerMinute "$here/$name.mp3" "$here/texts/$name.txt")
         isTrue "$wpm >= $WPM_MIN && $wpm <= $WPM_MAX" || notes+="  PACE OUT OF RANGE"
         words=$((words + $(wordCount "$here/texts/$name.txt")))
         speaking=$(calc "$speaking + $(wordCount "$here/texts/$name.txt") * 60 / $wpm")
         wpm=$(printf '%.1f' "$wpm") ;;
    esac
    isTrue "$lufs >= $want - $LUFS_TOLERANCE && $lufs <= $want + $LUFS_TOLERANCE" ||
      notes+="  LOUDNESS NOT $want LUFS"
    isTrue "$peak <= $PEAK_DBTP" || notes+="  TRUE PEAK OVER $PEAK_DBTP dBTP"
    [[ $(soxi -r "$here/$name.mp3") == "$rate" && $(soxi -c "$here/$name.mp3") == 1 ]] &&
      isTrue "$(soxi -B "$here/$name.mp3" | tr -d k) == $bits" ||
      notes+="  NOT MONO $rate Hz $bits kbit/s"
    printf '%-13s %8.2f %9s %7s %6s   %s..%s%s\n' "$name.mp3" "$secs" "$lufs" "$peak" \
      "$wpm" "$min" "$max" "$notes"
    [[ -z $notes ]] || failed=1
    case $name in
      Music) ;;
      Wait) wait=$secs ;;
      *) plays=1; [[ $name == Graphic ]] && plays=$GRAPHIC_PLAYS
         total=$(calc "$total + $secs * $plays") ;;
    esac
  done
  showWpm=$(calc "$words * 60 / $speaking")
  printf 'pace of all narrations together: %.1f words per minute (allowed %s..%s)\n' "$showWpm" \
    "$SHOW_WPM_MIN" "$SHOW_WPM_MAX"
  isTrue "$showWpm >= $SHOW_WPM_MIN && $showWpm <= $SHOW_WPM_MAX" || { echo "PACE OUT OF RANGE"; failed=1; }
  echo "pace allowed: $WPM_MIN..$WPM_MAX words per minute;" \
    "loudness: voice $VOICE_LUFS, music and chime $BED_LUFS LUFS (each +-$LUFS_TOLERANCE);" \
    "true peak at most $PEAK_DBTP dBTP"
  if [[ -f $here/Music.mp3 ]]; then
    # The closing fade must reach digital silence before the clip ends.
    peak=$(sox "$here/Music.mp3" -n trim -0.25 stats 2>&1 | awk '/Pk lev dB/ { print $4 }')
    if [[ $peak == -inf ]]; then
      echo "Music.mp3 ends in digital silence"
    else
      echo "Music.mp3 ends at $peak dB, not in digital silence"
      failed=1
    fi
  fi
  echo
  echo "timed sentences, as heard in the MP3 (allowed: within $CUE_TOLERANCE s of the cue):"
  for name in "${NARRATIONS[@]}"; do
    if [[ -f $here/$name.mp3 ]] && grep -q '^@' "$here/texts/$name.txt"; then
      checkCues "$name" || failed=1
    fi
  done
  echo
  echo "captions, against the speech heard in the MP3 (allowed: within $CAPTION_TOLERANCE s):"
  for name in "${NARRATIONS[@]}"; do
    if [[ -f $here/$name.mp3 && -f $here/$name.vtt ]]; then
      checkCaptions "$name" || failed=1
    fi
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
  local name usage="usage: $0 [--check | --install | NAME...]"
  case ${1:-} in
    --install)
      [[ $# -eq 1 ]] || die "$usage"
      installPackages
      return ;;
    --check)
      [[ $# -eq 1 ]] || die "$usage"
      requireTools sox soxi ffmpeg python3 pocketsphinx_continuous ;;
    *)
      for name in "$@"; do
        [[ $name =~ ^[A-Za-z0-9_]+$ && -f $here/texts/$name.txt ]] ||
          die "no narration text texts/$name.txt; $usage"
      done
      requireTools RHVoice-test pocketsphinx_continuous python3 sox soxi lame ffmpeg ;;
  esac
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  if [[ ${1:-} != --check ]]; then
    requireVoice
    if (($# > 0)); then
      buildNarrations "$@"
    else
      buildNarrations "${NARRATIONS[@]}"
      buildMusic
      buildWait
    fi
  fi
  checkAll
}

main "$@"
