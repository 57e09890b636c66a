/*
 * Builds the list of placed stretches once and shares it among all copies. It renders any window
 * of the video's timeline by zeroing the output, adding each overlapping stretch through its own
 * decoder, and clamping the sum. A stretch's decoding state lives in reading_ under its index in
 * placed_. That state is made on first use or when reading back, and dropped once a render reaches
 * the stretch's end.
 */
#include "audio_mix.h"

#include <algorithm>

#include "sound_bank.h"

namespace show {

namespace {
// Truncates toward zero: at a rate of 48000, 25 ms gives 1200 samples.
int64_t samplesIn(int64_t ms) { return ms * kExportSampleRate / 1000; }
}  // namespace

AudioMix::AudioMix(const std::vector<SoundSpan>& sounds, SoundBank& bank) {
    std::vector<Placed> placed;
    for (const SoundSpan& span : sounds) {
        const auto fileLength = bank.length(span.path);
        // Spans whose file the bank gives no length for are left out of the mix.
        if (!fileLength) continue;
        const int64_t from = samplesIn(span.fromMs);
        // The stretch is cut at the file's end. A 10000-sample span from sample 95000 of a
        // 100000-sample file keeps 5000. A start at or past the end leaves zero or less, and the
        // span is dropped.
        const int64_t length = std::min(samplesIn(span.lengthMs), *fileLength - from);
        if (length <= 0) continue;
        placed.push_back(
            {span.path, samplesIn(span.atMs), from, length, static_cast<float>(span.gain)});
    }
    // Held as const and shared, so copies made for source() read the same list.
    placed_ = std::make_shared<const std::vector<Placed>>(std::move(placed));
}

SoundSource AudioMix::source() const {
    // The captured copy starts with no open decoders, so each source reads on its own; mutable
    // because render changes reading_.
    return [mix = *this](int64_t first, size_t count, float* out) mutable {
        mix.render(first, count, out);
    };
}

void AudioMix::render(int64_t first, size_t count, float* out) {
    std::fill(out, out + count, 0.0f);
    const int64_t end = first + static_cast<int64_t>(count);
    for (size_t i = 0; i < placed_->size(); ++i) {
        const Placed& p = (*placed_)[i];
        // The stretch's overlap with the window [first, end), which is empty when the stretch lies
        // wholly outside it.
        const int64_t from = std::max(first, p.at);
        const int64_t to = std::min(end, p.at + p.length);
        if (from < to) add(p, reading_[i], from, to, out, first);
        // Once a window reaches the stretch's last sample, its decoder is closed; a later window
        // that reads back opens it again in add.
        if (to == p.at + p.length && end >= to) reading_.erase(i);
    }
    // Loud stretches that overlap are clipped at full scale.
    for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Adds the stretch's samples for [from, to) of the video, decoding on (or again from the file's
// start, to read back).
void AudioMix::add(const Placed& p, Reading& reading, int64_t from, int64_t to, float* out,
                   int64_t outStart) {
    // A stretch placed at video sample 1000 that starts at file sample 200 reads file sample 700
    // for video sample 1500.
    int64_t fileSample = p.from + (from - p.at);
    // Decoders only go forward, so a sample before the held piece needs a fresh one. The empty
    // piece at 0 makes the loop decode from the file's start.
    if (!reading.decoder || fileSample < reading.pieceStart) {
        reading = Reading{std::make_unique<SoundDecoder>(p.path), {}, 0};
    }
    for (int64_t at = from; at < to;) {
        const int64_t pieceEnd = reading.pieceStart + static_cast<int64_t>(reading.piece.size());
        // Pieces ending before the wanted sample are skipped. A decoder that runs out leaves the
        // rest of the range silent.
        if (fileSample >= pieceEnd) {
            reading.pieceStart = pieceEnd;
            if (!reading.decoder->next(reading.piece)) return;
            continue;
        }
        // Copies up to whichever ends first: the range or the held piece.
        const int64_t n = std::min(to - at, pieceEnd - fileSample);
        const float* source = reading.piece.data() + (fileSample - reading.pieceStart);
        float* target = out + (at - outStart);
        for (int64_t i = 0; i < n; ++i) target[i] += source[i] * p.gain;
        at += n;
        fileSample += n;
    }
}

}  // namespace show
