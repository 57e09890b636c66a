/*
 * Finds silent places to cut a sound. Around each division between parts, a window of frames is
 * read through the source and each frame is marked quiet or not. The quiet frame nearest the
 * division, with margin quiet frames on both sides, becomes a seam. Each seam moves the earliest
 * allowed start two margins past itself, which keeps the seams apart.
 */
#include "quiet_seams.h"

#include <algorithm>
#include <cmath>

namespace show {

namespace {

// Whether each frame of [first, first + frames * frameSize) is quiet throughout.
std::vector<bool> quietFrames(const SoundSource& source, int64_t first, int64_t frames,
                              int frameSize) {
    std::vector<bool> quiet(static_cast<size_t>(frames));
    std::vector<float> buffer(static_cast<size_t>(frameSize));
    for (int64_t i = 0; i < frames; ++i) {
        source(first + i * frameSize, buffer.size(), buffer.data());
        quiet[static_cast<size_t>(i)] = std::all_of(
            buffer.begin(), buffer.end(), [](float s) { return std::fabs(s) < kQuietLevel; });
    }
    return quiet;
}

}  // namespace

std::vector<int64_t> quietSeams(const SoundSource& source, int64_t samples, int parts,
                                int frameSize, int margin) {
    std::vector<int64_t> seams;
    const int64_t marginFrames = margin / frameSize;
    // Half a part, in frames: 48000 samples in 2 parts with frameSize 1024 gives 24000 / 1024 = 23
    // frames either side of the target.
    const int64_t reach = samples / (2 * std::max(parts, 1)) / frameSize;
    int64_t earliest = margin;
    for (int part = 1; part < parts; ++part) {
        const int64_t target = samples * part / parts / frameSize;
        // Frames [low, high) are looked at: candidates and their margins, inside the sound.
        const int64_t low = std::max(target - reach, earliest / frameSize) - marginFrames;
        const int64_t high =
            std::min(target + reach, (samples - margin) / frameSize) + marginFrames;
        // The window is too small to hold one candidate with its margins.
        if (high - low < 2 * marginFrames) continue;
        const std::vector<bool> quiet = quietFrames(source, low * frameSize, high - low, frameSize);
        // quietRun[i]: quiet frames in a row ending with frame low + i.
        std::vector<int64_t> quietRun(quiet.size());
        for (size_t i = 0; i < quiet.size(); ++i)
            quietRun[i] = quiet[i] ? (i ? quietRun[i - 1] : 0) + 1 : 0;
        int64_t best = -1;
        for (int64_t frame = low + marginFrames; frame + marginFrames <= high; ++frame) {
            // The run ends at the candidate's last margin frame. A run of at least 2 *
            // marginFrames means frames frame - m through frame + m - 1 are all quiet. With m = 2,
            // that is frames frame-2 through frame+1.
            const bool clear =
                quietRun[static_cast<size_t>(frame + marginFrames - 1 - low)] >= 2 * marginFrames;
            if (clear && (best < 0 || std::llabs(frame - target) < std::llabs(best - target)))
                best = frame;
        }
        // A division with no clear frame gets no seam, so fewer than parts - 1 seams can come
        // back.
        if (best < 0) continue;
        seams.push_back(best * frameSize);
        earliest = best * frameSize + 2 * margin;
    }
    return seams;
}

}  // namespace show
