#!/usr/bin/env bash
# Remakes every MP3 of the show in this folder: the narrations from texts/*.txt
# (spoken by Festival with the HTS voice cmu_us_slt_arctic_hts), the background
# music and the wait chime (synthesised by sox). ffmpeg levels them all by
# loudness and lame encodes them. Each narration also gets its captions in
# WebVTT (NAME.vtt), timed from where its words fall in the MP3. Ends by
# checking every clip.
#
# Debian packages needed: festival festvox-us-slt-hts perl python3 sox libsox-fmt-mp3 lame ffmpeg
#
# Usage: ./make_sound.sh           build everything, then check
#        ./make_sound.sh NAME...   build only the named narrations (texts/NAME.txt), then check
#        ./make_sound.sh --check   only check the MP3s already here
set -euo pipefail

readonly PACKAGES="festival festvox-us-slt-hts perl python3 sox libsox-fmt-mp3 lame ffmpeg"

# Pace: every narration is spoken at one HTS speed (1 is the voice's own,
# brisk pace), so the tempo does not jump between slides; it is chosen so that
# the whole show averages about 145 words a minute. A narration of long words
# is slower in words, not in syllables.
readonly SPEED=0.83
readonly SHOW_WPM_MIN=140 SHOW_WPM_MAX=150 WPM_MIN=125 WPM_MAX=165
readonly SENTENCE_GAP=0.45      # silence between two sentences of one paragraph
readonly TOPIC_GAP=0.9          # silence after a paragraph: the topic changes
readonly FINAL_DROP=2           # semitones lower: a paragraph's last sentence
readonly FADE_IN=0.01 FADE_OUT=0.015  # every trimmed sentence edge is faded, never cut
readonly RATE=32000 BITRATE=64  # the voice's own rate, so nothing above 4 kHz is lost
readonly LEAD_IN=0.4 TAIL=0.8   # silence around an untimed narration
readonly MIN_GAP=0.3 MAX_GAP=1.2  # silence allowed before a timed sentence
readonly CUE_TOLERANCE=0.3      # a timed sentence must be heard this close to its cue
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

# Words the voice's lexicon lacks or says wrongly: the brand, as "VOKS-tal-ee"
# ("tal" as in "tally"), "costed" with the vowel of "cost", two British
# spellings, and the British readings of "schedule" ("SHED-yool"), "mobile"
# ("MOH-bile") and "addresses" (stress on "dress") to go with the texts' British
# spelling and pounds.
readonly LEXICON='
(lex.add.entry (quote ("voxtally" n (((v aa k s) 1) ((t ae) 0) ((l iy) 0)))))
(lex.add.entry (quote ("costed" v (((k aa) 1) ((s t ih d) 0)))))
(lex.add.entry (quote ("dialled" v (((d ay) 1) ((ax l d) 0)))))
(lex.add.entry (quote ("itemised" v (((ay) 1) ((t ax) 0) ((m ay z d) 1)))))
(lex.add.entry (quote ("schedule" n (((sh eh) 1) ((d y uw l) 0)))))
(lex.add.entry (quote ("schedules" n (((sh eh) 1) ((d y uw l z) 0)))))
(lex.add.entry (quote ("scheduled" v (((sh eh) 1) ((d y uw l d) 0)))))
(lex.add.entry (quote ("mobile" j (((m ow) 1) ((b ay l) 0)))))
(lex.add.entry (quote ("addresses" n (((ax) 0) ((d r eh) 1) ((s ih z) 0)))))'

# How the voice phrases and tunes a sentence, in Festival's own terms:
# - phrase breaks come from punctuation only: a short break (B) at a comma,
#   semicolon or colon, so a colon continues the sentence, and none inside a
#   number or a name; the voice's statistical phrasing put breaks between
#   words that belong together and left some commas out;
# - an extension number such as 202 is read "two oh two", 216 "two sixteen";
# - accents sit on stressed syllables only (the brand's unstressed "lee" took
#   one and made "Welcome to Voxtally." rise), the brand always gets one, and
#   a statement always ends with a falling tone (L-L%).
readonly PROSODY='
(Parameter.set (quote Phrase_Method) (quote cart_tree))
(set! phrase_cart_tree (quote
  ((lisp_token_end_punc in ("?" "." "!"))
   ((BB))
   ((lisp_token_end_punc in ("," ";" ":"))
    ((B))
    ((n.name is 0) ((BB)) ((NB)))))))
(set! voiceTokenToWords token_to_words)
(define (token_to_words token name)
  (if (string-matches name "2[0-9][0-9]")
      (cons "two"
        (if (string-equal (substring name 1 1) "0")
            (cons "oh" (voiceTokenToWords token (substring name 2 1)))
            (voiceTokenToWords token (substring name 1 2))))
      (voiceTokenToWords token name)))
(define (isEndTone event) (string-matches (item.name event) ".*%"))
(define (toneEvents syl)
  (let ((tones (item.relation syl (quote Intonation))))
    (if tones (item.daughters tones) nil)))
(define (addTone utt syl label)
  (let ((event (utt.relation.append utt (quote IntEvent) (list label))))
    (if (not (item.relation syl (quote Intonation)))
      (utt.relation.append utt (quote Intonation) syl))
    (item.append_daughter (item.relation syl (quote Intonation)) event)))
(define (presenterTune utt)
  (let ((last nil))
    (mapcar
      (lambda (syl)
        (set! last syl)
        (if (string-equal (item.feat syl "stress") "0")
          (mapcar (lambda (event) (if (not (isEndTone event)) (item.delete event)))
            (toneEvents syl))))
      (utt.relation.items utt (quote Syllable)))
    (mapcar
      (lambda (word)
        (if (and (string-equal (downcase (item.name word)) "voxtally")
                 (string-equal (item.feat word "R:SylStructure.daughter1.accented") "0"))
          (addTone utt (item.relation (item.daughter1 (item.relation word (quote SylStructure))) (quote Syllable)) "H*")))
      (utt.relation.items utt (quote Word)))
    (if (and last (not (string-equal (item.feat last "tobi_endtone") "L-L%")))
      (begin
        (mapcar (lambda (event) (if (isEndTone event) (item.delete event)))
          (toneEvents last))
        (addTone utt last "L-L%")))
    utt))
(set! postlex_rules_hooks (append postlex_rules_hooks (list presenterTune)))'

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
  ((${#missing[@]} == 0)) || die "missing ${missing[*]}; install with: apt-get install -y $PACKAGES"
  sox -h 2>/dev/null | grep -q ' mp3 ' ||
    die "sox cannot read MP3; install with: apt-get install -y libsox-fmt-mp3"
}

requireVoice() {
  festival -b '(voice_cmu_us_slt_arctic_hts)' >/dev/null 2>&1 ||
    die "Festival has no voice cmu_us_slt_arctic_hts; install with: apt-get install -y festvox-us-slt-hts"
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

# A sentence as a Scheme string.
schemeString() {
  local s=${1//\\/\\\\}
  printf '"%s"' "${s//\"/\\\"}"
}

# Writes $work/low.htsvoice, a copy of the voice whose pitch lies FINAL_DROP
# semitones lower: the mean of every log-F0 distribution in the voice file
# moves down by the same amount, so the voice keeps its rhythm, timing and
# timbre. Festival loads its HTS voice once, so a sentence is spoken with it
# by a Festival of its own (speak). The file holds, from STREAM_PDF[LF0],
# one 32-bit count of distributions for each state, then each distribution
# as 7 floats: 3 means (static, delta, delta-delta), 3 variances and its
# weight of being voiced.
lowerVoice() {
  local voice
  voice=$(festival -b '(voice_cmu_us_slt_arctic_hts)' \
    '(format t "%s\n" (cadr (assoc "-m" hts_engine_params)))')
  [[ -f $voice ]] || die "cannot find the HTS voice file of cmu_us_slt_arctic_hts"
  perl -e '
    my ($in, $out, $semitones) = @ARGV;
    open my $file, "<:raw", $in or die "$in: $!\n";
    my $voice = do { local $/; <$file> };
    my $data = index($voice, "[DATA]\n") + 7;
    my ($states) = $voice =~ /^NUM_STATES:(\d+)$/m;
    my ($from, $to) = $voice =~ /^STREAM_PDF\[LF0\]:(\d+)-(\d+)$/m;
    die "$in: not an HTS voice file\n" unless $data > 7 && $states && defined $to;
    my $count = 0;
    $count += $_ for unpack "l<$states", substr($voice, $data + $from, 4 * $states);
    die "$in: unexpected log-F0 model\n" unless 4 * $states + 28 * $count == $to - $from + 1;
    my $shift = -$semitones / 12 * log(2);
    for my $k (0 .. $count - 1) {
      my $at = $data + $from + 4 * $states + 28 * $k;
      substr($voice, $at, 4) = pack "f<", unpack("f<", substr($voice, $at, 4)) + $shift;
    }
    open $file, ">:raw", $out or die "$out: $!\n";
    print $file $voice;
    close $file or die "$out: $!\n";' "$voice" "$work/low.htsvoice" "$FINAL_DROP"
}

# Speaks text (stdin) at the given HTS speed into a WAV that starts and ends
# with sound, so a timed sentence is heard exactly from its cue. Festival
# makes one utterance of each sentence (sentencesOf); they are joined with
# the silence that follows each. The last sentence of a paragraph of two
# sentences or more is spoken with the lowered voice (lowerVoice), so the
# paragraph closes lower than it went on; so is the last sentence of the text
# when the third argument is 1 (the text ends the narration). A paragraph of
# one sentence keeps the voice's own pitch: lowering every sentence of it
# would only make the voice lower. Sets `sentences` to how many there were,
# and writes $work/spoken.tsv: one line per word as Festival tokenised it,
# with its sentence, where it starts and ends in the WAV (seconds) and its
# text.
speak() {
  local out=$1 speed=$2 closes=${3:-1} part parts=() at=0 lead gap sentence n=0 gaps=()
  local lines=() line script
  rm -f "$work"/utt*.wav "$work"/utt*.tsv
  cat >"$work/voice.scm" <<EOF
(voice_cmu_us_slt_arctic_hts)
$LEXICON
$PROSODY
(set! hts_engine_params (cons (list "-r" $speed) hts_engine_params))
(define (tokenEnd token)
  (let ((end 0) (word (item.daughter1 token)))
    (while word
      (if (> (item.feat word "word_end") end) (set! end (item.feat word "word_end")))
      (set! word (item.next word)))
    end))
(define (saveWords utt file)
  (let ((fd (fopen file "w")) (token (utt.relation.first utt 'Token)))
    (while token
      (format fd "%s\t%s\t%s\t%s\n" (tokenEnd token)
        (item.feat token "prepunctuation") (item.name token) (item.feat token "punc"))
      (set! token (item.next token)))
    (fclose fd)))
(define (say number utt)
  (utt.synth utt)
  (utt.save.wave utt (format nil "$work/utt%03d.wav" number) 'riff)
  (saveWords utt (format nil "$work/utt%03d.tsv" number)))
EOF
  printf '(load "%s")\n' "$work/voice.scm" >"$work/say.scm"
  printf '(load "%s")\n(set! hts_engine_params (cons (list "-m" "%s") hts_engine_params))\n' \
    "$work/voice.scm" "$work/low.htsvoice" >"$work/low.scm"
  mapfile -t lines < <(sentencesOf)
  for line in "${lines[@]}"; do
    n=$((n + 1))
    gap=${line%%$'\t'*} sentence=${line#*$'\t'}
    gaps+=("$gap")
    script=say
    if { [[ $gap == "$TOPIC_GAP" ]] && ((n > 1)) && [[ ${gaps[n - 2]} == "$SENTENCE_GAP" ]]; } ||
      ((n == ${#lines[@]} && closes)); then
      script=low
    fi
    printf '(say %d (Utterance Text %s))\n' "$n" "$(schemeString "$sentence")" >>"$work/$script.scm"
  done
  ((n > 0)) || die "Festival spoke nothing"
  for script in say low; do
    if grep -q '^(say ' "$work/$script.scm"; then festival -b "$work/$script.scm"; fi
  done
  sentences=0
  : >"$work/spoken.tsv"
  for part in "$work"/utt*.wav; do
    sentences=$((sentences + 1))
    trimSilence "$part" "$work/sentence$sentences.wav"
    if ((sentences > 1)); then
      silence "${gaps[sentences - 2]}" "$work/pause$sentences.wav"
      parts+=("$work/pause$sentences.wav")
      at=$((at + $(soxi -s "$work/pause$sentences.wav")))
    fi
    parts+=("$work/sentence$sentences.wav")
    # Festival times its words from the start of its utterance, before the
    # leading silence was trimmed off.
    sox -R "$part" "$work/spokenFrom.wav" silence 1 0.01 -50d
    lead=$(($(soxi -s "$part") - $(soxi -s "$work/spokenFrom.wav")))
    wordTimes "$sentences" "$at" "$lead" "$(soxi -s "$work/sentence$sentences.wav")" \
      <"${part%.wav}.tsv" >>"$work/spoken.tsv"
    at=$((at + $(soxi -s "$work/sentence$sentences.wav")))
  done
  ((sentences == n)) || die "Festival spoke $sentences of $n sentences"
  sox -R "${parts[@]}" "$out"
}

# Festival's words of one sentence, read as "END<tab>PRE<tab>WORD<tab>PUNC"
# (END in seconds from the utterance's start; "0" stands for a missing
# feature), as lines of spoken.tsv: "SENTENCE<tab>START<tab>END<tab>TEXT".
# Each word ends where Festival says, moved onto the trimmed sentence; the
# last one ends with the sentence. Arguments: sentence number, where the
# trimmed sentence starts in the joined WAV, the silence trimmed before it
# and the trimmed sentence's length (all in samples).
wordTimes() {
  awk -F '\t' -v OFS='\t' -v n="$1" -v at="$2" -v lead="$3" -v len="$4" -v rate="$RATE" '
    { word = ($2 == "0" ? "" : $2) $3 ($4 == "0" ? "" : $4)
      if (word == "") next
      words[++count] = word
      end = $1 * rate - lead
      ends[count] = end < 0 ? 0 : end > len ? len : end }
    END {
      from = 0
      for (i = 1; i <= count; i++) {
        to = i == count || ends[i] < from ? (i == count ? len : from) : ends[i]
        printf "%s\t%.6f\t%.6f\t%s\n", n, (at + from) / rate, (at + to) / rate, words[i]
        from = to
      } }'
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
  local in=$1 out=$2 target=$3 rate=$4 gain lufs
  read -r lufs _ < <(loudness "$in")
  gain=$(calc "$target - $lufs")
  for _ in 1 2; do
    ffmpeg -nostdin -v error -y -i "$in" -af "volume=${gain}dB:precision=double,aresample=$((rate * 4)),\
alimiter=limit=$(calc "10 ^ ($LIMIT_DBTP / 20)"):attack=2:release=40:level=disabled:latency=1,aresample=$rate" \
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
# aiming off by what the first MP3 missed.
levelAndEncode() {
  local in=$1 out=$2 target=$3 rate=$4 bitrate=$5 aim=$3 lufs
  level "$in" "$work/leveled.wav" "$aim" "$rate"
  encode "$work/leveled.wav" "$out" "$rate" "$bitrate"
  read -r lufs _ < <(loudness "$out")
  aim=$(calc "$aim + $target - $lufs")
  level "$in" "$work/leveled.wav" "$aim" "$rate"
  encode "$work/leveled.wav" "$out" "$rate" "$bitrate"
}

# Prints the narration text without comment lines.
spokenText() { grep -v '^#' "$1"; }

# What a narration says: its text without the "@SECONDS" marks.
spokenWords() { spokenText "$1" | sed 's/^@[0-9.]*//'; }

wordCount() { spokenWords "$1" | wc -w; }

buildPlain() {
  local text=$1 out=$2 speed=$3
  silence "$LEAD_IN" "$work/lead.wav"
  speak "$work/speech.wav" "$speed" < <(spokenText "$text")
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
# sentence that cannot start on time, because the one before is still
# speaking, or that follows a long silence, stops the build.
buildTimed() {
  local name=$1 text=$2 out=$3 speed=$4 pos=0 n=0 cue sentence gap part at=0
  local parts=() lastCue
  lastCue=$(timedSentences "$text" | awk -F '\t' '$2 != "" { cue = $1 } END { print cue }')
  : >"$work/captions.tsv"
  while IFS=$'\t' read -r cue sentence; do
    n=$((n + 1))
    gap=$(calc "$cue - $pos")
    if ((n > 1)) && [[ -n $sentence ]]; then
      isTrue "$gap >= $MIN_GAP" ||
        die "$name: sentence at @$cue cannot start on time, the previous one ends at $pos s"
      isTrue "$gap <= $MAX_GAP" ||
        die "$name: $gap s of silence before the sentence at @$cue; say more about the picture before it"
    fi
    if isTrue "$gap > 0"; then
      part="$work/gap$n.wav"
      silence "$gap" "$part"
      parts+=("$part")
      pos=$(calc "$pos + $(duration "$part")")
      at=$((at + $(soxi -s "$part")))
    fi
    [[ -n $sentence ]] || continue
    part="$work/say$n.wav"
    speak "$part" "$speed" "$([[ $cue == "$lastCue" ]] && echo 1 || echo 0)" <<<"$sentence"
    spokenAt "$at" "$n" >>"$work/captions.tsv"
    at=$((at + $(soxi -s "$part")))
    parts+=("$part")
    printf '  %-8s @%-5s starts %7.2f s  ends %7.2f s  "%s..."\n' "$name" "$cue" "$pos" \
      "$(calc "$pos + $(duration "$part")")" "${sentence:0:40}"
    pos=$(calc "$pos + $(duration "$part")")
  done < <(timedSentences "$text")
  ((n > 0)) || die "$name: timed text has no @SECONDS line"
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
      buildTimed "$name" "$text" "$work/voice.wav" "$SPEED"
    else
      buildPlain "$text" "$work/voice.wav" "$SPEED"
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
  local name
  if [[ ${1:-} == --check ]]; then
    [[ $# -eq 1 ]] || die "usage: $0 [--check | NAME...]"
    requireTools sox soxi ffmpeg
  else
    for name in "$@"; do
      [[ $name =~ ^[A-Za-z0-9_]+$ && -f $here/texts/$name.txt ]] ||
        die "no narration text texts/$name.txt; usage: $0 [--check | NAME...]"
    done
    requireTools festival perl python3 sox soxi lame ffmpeg
    requireVoice
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  if [[ ${1:-} != --check ]]; then
    lowerVoice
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
