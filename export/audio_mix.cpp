#include "audio_mix.h"

#include <algorithm>

#include "sound_bank.h"

namespace show {

namespace {
int64_t samplesIn(int64_t ms) { return ms * kExportSampleRate / 1000; }
}  // namespace

AudioMix::AudioMix(std::vector<SoundSpan> sounds, SoundBank& bank) {
    for (const SoundSpan& span : sounds) {
        const DecodedSound* sound = bank.find(span.path);
        if (!sound) continue;
        const int64_t from = samplesIn(span.fromMs);
        const int64_t available = static_cast<int64_t>(sound->samples.size()) - from;
        const int64_t length = std::min(samplesIn(span.lengthMs), available);
        if (length <= 0) continue;
        placed_.push_back(
            {sound, samplesIn(span.atMs), from, length, static_cast<float>(span.gain)});
    }
}

void AudioMix::render(int64_t first, size_t count, float* out) const {
    std::fill(out, out + count, 0.0f);
    const int64_t end = first + static_cast<int64_t>(count);
    for (const Placed& p : placed_) {
        const int64_t from = std::max(first, p.at);
        const int64_t to = std::min(end, p.at + p.length);
        const float* source = p.sound->samples.data() + p.from;
        for (int64_t i = from; i < to; ++i) out[i - first] += source[i - p.at] * p.gain;
    }
    for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace show
