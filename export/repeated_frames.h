#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace show {

// H.264 frames that show the frame before again, written without the encoder: one P slice whose
// macroblocks are all skipped. A film of still pictures is mostly such frames, and the encoder
// would search every block of each for motion to find none. The slices are CAVLC-coded, where
// an all-skipped slice is a single number, so they use a picture parameter set of their own
// beside the encoder's, the same but for its entropy coding and without weighted prediction.
// Deblocking is turned off in them where the stream lets it be: nothing is coded that it could
// smooth.
class RepeatedFrames {
public:
    // From the encoder's headers (its sequence and picture parameter sets, in Annex B form);
    // nothing when they use what these frames cannot follow (interlacing, a picture order counted
    // by frame_num offsets, slice groups, a colour plane apart).
    static std::optional<RepeatedFrames> fromHeaders(const uint8_t* headers, size_t size);

    // The picture parameter set the frames use, an Annex B unit to add to the stream's headers.
    const std::vector<uint8_t>& pictureSet() const { return pictureSet_; }
    // The frame `sinceKey` frames after the last key frame (an IDR frame), as an Annex B unit,
    // when every frame since the key frame is a reference frame, as the encoder's P frames are.
    std::vector<uint8_t> frame(int64_t sinceKey) const;

private:
    RepeatedFrames() = default;

    std::vector<uint8_t> pictureSet_;
    uint32_t pictureSetId_ = 0;
    int frameNumBits_ = 0;
    uint32_t orderType_ = 0;
    int orderBits_ = 0;
    bool bottomFieldOrder_ = false;
    bool redundantCount_ = false;
    bool deblockingControl_ = false;
    uint32_t macroblocks_ = 0;
};

}  // namespace show
