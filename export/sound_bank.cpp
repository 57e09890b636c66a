/*
 * Keeps, per path, the length found by decoding the file once, and records each file that is
 * damaged or cannot be played.
 */
#include "sound_bank.h"

#include <vector>

namespace show {

namespace {

// Decodes the whole file, keeping only its length; throws UnplayableSound when less than half of
// it decodes.
int64_t decodedLength(const std::string& path, int64_t& lost) {
    SoundDecoder decoder(path);
    std::vector<float> piece;
    int64_t samples = 0;
    while (decoder.next(piece)) samples += static_cast<int64_t>(piece.size());
    lost = decoder.lostSamples();
    if (samples == 0) throw UnplayableSound("holds no sound");
    // More than half the decoded samples being silence put in for lost stretches counts as
    // unplayable.
    if (lost * 2 > samples) throw UnplayableSound("most of it cannot be decoded");
    return samples;
}

}  // namespace

std::optional<int64_t> SoundBank::length(const std::string& path) {
    if (const auto known = lengths_.find(path); known != lengths_.end()) return known->second;
    std::optional<int64_t> length;
    try {
        int64_t lost = 0;
        length = decodedLength(path, lost);
        // Lost samples become whole milliseconds, truncated: 22050 lost samples at 44100 Hz give
        // 500.
        if (lost > 0) damaged_.emplace_back(path, lost * 1000 / kExportSampleRate);
    } catch (const UnplayableSound& e) {
        unplayable_.emplace_back(path, e.what());
    }
    // An unplayable result is cached too, so the file is not decoded or listed again.
    lengths_.emplace(path, length);
    return length;
}

}  // namespace show
