#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace show {

// Writes `count` samples of the sound from sample `first` into `out`.
using SoundSource = std::function<void(int64_t first, size_t count, float* out)>;

// Below this level (-80 dBFS) a sample counts as quiet.
constexpr float kQuietLevel = 1e-4f;

// Where a sound of `samples` samples may be cut into parts encoded apart and joined without a
// trace: the start of a frame of `frameSize` samples with nothing but quiet `margin` samples
// either side (margin a whole number of frames). For each of `parts` - 1 equal divisions, the
// seam nearest to it within half a part; none where the sound is nowhere quiet there. Increasing,
// each at least two margins after the one before.
std::vector<int64_t> quietSeams(const SoundSource& source, int64_t samples, int parts,
                                int frameSize, int margin);

}  // namespace show
