#!/usr/bin/env bash
# Listens to the narrations the way a reviewer would, with measures instead of
# ears, and prints one line per narration:
#   WER      word error rate of the offline recogniser pocketsphinx against the
#            text, leaving out the brand name (the recogniser does not know it)
#   call     how many of "call", "calls" and "called" it heard right
#   pauses   how many pauses (under -45 dBFS for 0.1 s or more) fall inside
#            the speech, and their shortest, median and longest length
#   syl/s    syllables a second of speech, pauses left out
#   end st   pitch movement at the end of the first sentence, in semitones
#            (negative: falling)
#   drop st  median pitch of the last sentence of a paragraph against the
#            sentence before it, in semitones, the median over the paragraphs
#            of two sentences or more (negative: the paragraph ends lower)
#   LUFS, dBTP  integrated loudness and true peak (EBU R 128, ffmpeg)
#   clicks   where sound stops against a pause louder than -40 dBFS in its last
#            3 ms, or starts louder than -30 dBFS in its first: cut, not faded
#   range st pitch range of a sentence (5th to 95th percentile of its voiced
#            frames in Praat's pitch track) in semitones, the mean over its
#            sentences; sentences are placed by the narration's captions
#   falls    how many sentences end falling (the median pitch of their last
#            quarter second of voice under that of the rest), of how many
#   British  forced choice between the British and the American reading of
#            each respelt word (schedule, mobile, addresses): how often the
#            recogniser chose the British one
# and a total line. It is a tool run by hand; the build's own checks are in
# make_sound.sh.
#
# Debian packages needed: pocketsphinx pocketsphinx-en-us praat sox libsox-fmt-mp3 ffmpeg python3
#
# Usage: ./check_voice.sh [NAME...]   (default: every narration in texts/)
set -euo pipefail

readonly PACKAGES="pocketsphinx pocketsphinx-en-us praat sox libsox-fmt-mp3 ffmpeg python3"
readonly MODEL=/usr/share/pocketsphinx/model/en-us

here=$(cd "$(dirname "$0")" && pwd)

die() { echo "check_voice: $*" >&2; exit 1; }

for tool in pocketsphinx_continuous praat sox ffmpeg python3; do
  command -v "$tool" >/dev/null || die "missing $tool; install with: apt-get install -y $PACKAGES"
done
[[ -d $MODEL/en-us ]] || die "missing the recogniser's model; install with: apt-get install -y pocketsphinx-en-us"

names=("$@")
if ((${#names[@]} == 0)); then
  for text in "$here"/texts/*.txt; do names+=("$(basename "$text" .txt)"); done
fi
for name in "${names[@]}"; do
  [[ $name =~ ^[A-Za-z0-9_]+$ && -f $here/texts/$name.txt && -f $here/$name.mp3 && -f $here/$name.vtt ]] ||
    die "no narration named '$name' (texts/$name.txt, $name.mp3 and $name.vtt)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-9s %6s %7s  %-22s %6s %6s %7s %6s %6s %8s %7s %7s  %s\n' file WER call \
  "pauses n min/med/max" syl/s "end st" "drop st" LUFS dBTP "range st" falls British "clicks at (s)"
: >"$work/all.tsv"
for name in "${names[@]}"; do
  # No dither (-D): sox dithers with random noise by default, and the
  # recogniser hears a narration differently from one run to the next.
  sox -D "$here/$name.mp3" -r 16000 -b 16 "$work/16k.wav"
  sox -D "$here/$name.mp3" -b 16 "$work/full.wav"
  pocketsphinx_continuous -infile "$work/16k.wav" -hmm "$MODEL/en-us" -lm "$MODEL/en-us.lm.bin" \
    -dict "$MODEL/cmudict-en-us.dict" -logfn /dev/null >"$work/heard.txt"
  praat --run "$here/pitch_track.praat" "$work/full.wav" >"$work/pitch.txt"
  read -r lufs peak < <(ffmpeg -nostdin -hide_banner -nostats -i "$here/$name.mp3" \
    -af ebur128=peak=true:framelog=40 -f null - 2>&1 |
    awk '$1 == "I:" { lufs = $2 } $1 == "Peak:" { peak = $2 } END { print lufs, peak }')
  IFS=$'\t' read -r errors words callsRight calls pauses rate fall drop clicks ranges falls < <(
    python3 "$here/voice_measures.py" "$here/texts/$name.txt" "$work/heard.txt" "$work/full.wav" \
      "$MODEL/cmudict-en-us.dict" "$here/$name.vtt" "$work/pitch.txt")
  [[ $ranges != - ]] || ranges=""
  [[ $falls != - ]] || falls=""
  IFS=$'\t' read -r british asked american < <(
    python3 "$here/british_readings.py" "$here/$name.vtt" "$work/16k.wav" \
      "$MODEL/cmudict-en-us.dict" "$MODEL")
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$errors" "$words" \
    "$callsRight" "$calls" "$pauses" "$rate" "$(wc -w <<<"${clicks#-}")" "$drop" "$ranges" \
    "$falls" "$british" "$asked" >>"$work/all.tsv"
  printf '%-9s %5.1f%% %3s/%-3s  %-22s %6s %6s %7s %6s %6s %8s %7s %7s  %s%s\n' "$name" \
    "$(awk -v e="$errors" -v w="$words" 'BEGIN { print 100 * e / w }')" "$callsRight" "$calls" \
    "$(tr ' ' '\n' <<<"$pauses" | sort -n | awk 'NF { p[++n] = $1 } END {
      if (!n) { print "0"; exit }
      printf "%d %.2f/%.2f/%.2f", n, p[1], p[int((n + 1) / 2)], p[n] }')" \
    "$rate" "$fall" "$drop" "$lufs" "$peak" \
    "$(tr ' ' '\n' <<<"$ranges" | awk 'NF { s += $1; n++ } END { printf n ? "%.1f" : "-", s / n }')" \
    "$(tr ' ' '\n' <<<"$falls" | awk 'NF { n++; if ($1 < 0) f++ } END { printf "%d/%d", f, n }')" \
    "$british/$asked" "$clicks" "$([[ $american == - ]] || echo "  American: $american")"
done
awk -F '\t' '
  { clicks += $8; errors += $2; words += $3; right += $4; calls += $5; rate[++n] = $7
    british += $12; asked += $13
    nr = split($10, r, " "); for (i = 1; i <= nr; i++) { ranges += r[i]; sentences++ }
    nf = split($11, f, " ")
    for (i = 1; i <= nf; i++) { move[++tuned] = f[i]; if (f[i] < 0) falling++ }
    if ($9 != "-") { drops++; drop += $9; if ($9 < 0) lower++ }
    if (!lo || $7 < lo) lo = $7; if ($7 > hi) hi = $7
    np = split($6, p, " ")
    for (i = 1; i <= np; i++) {
      pauses++
      bin = p[i] < 0.3 ? "under 0.3 s" : p[i] < 0.6 ? "0.3-0.6 s" : p[i] < 0.8 ? "0.6-0.8 s" : "0.8 s or more"
      bins[bin]++
    } }
  END {
    printf "all: WER %.1f%% (%d of %d words), call words heard %d of %d (%.0f%%)\n",
      100 * errors / words, errors, words, right, calls, calls ? 100 * right / calls : 0
    mid = (hi + lo) / 2
    printf "syllable rate %.2f to %.2f a second (within +-%.1f%% of %.2f)\n", lo, hi,
      100 * (hi - lo) / 2 / mid, mid
    printf "pauses inside the speech: %d;", pauses
    split("under 0.3 s|0.3-0.6 s|0.6-0.8 s|0.8 s or more", order, "|")
    for (i = 1; i <= 4; i++) printf " %s: %d", order[i], bins[order[i]]
    print ""
    if (drops) printf "paragraph ends: %.1f semitones against the sentence before, on average over %d narrations; lower in %d\n", drop / drops, drops, lower
    printf "clicks: %d\n", clicks
    if (sentences) printf "pitch range per sentence: %.1f semitones on average over %d sentences\n", ranges / sentences, sentences
    if (tuned) {
      for (i = 1; i <= tuned; i++) for (j = i + 1; j <= tuned; j++)
        if (move[j] < move[i]) { t = move[i]; move[i] = move[j]; move[j] = t }
      printf "sentences that end falling: %d of %d (median end movement %+.1f semitones)\n", falling,
        tuned, move[int((tuned + 1) / 2)]
    }
    printf "British readings chosen in the forced choice: %d of %d\n", british, asked
  }' "$work/all.tsv"
