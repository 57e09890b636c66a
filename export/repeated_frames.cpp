#include "repeated_frames.h"

#include <set>
#include <stdexcept>

#include "h264_bits.h"

namespace show {

namespace {

constexpr uint32_t kSequenceSet = 7;
constexpr uint32_t kPictureSet = 8;
// A slice of a reference picture, not an IDR picture.
constexpr uint32_t kSliceHeader = 2 << 5 | 1;
constexpr uint32_t kPSlice = 5;

// The profiles whose sequence parameter sets tell the chroma format and bit depths.
const std::set<uint32_t> kHighProfiles{100, 110, 122, 244, 44,  83, 86,
                                       118, 128, 138, 139, 134, 135};

const NalUnit* firstOfType(const std::vector<NalUnit>& units, uint32_t type) {
    for (const NalUnit& unit : units) {
        if ((unit.data[0] & 0x1F) == type) return &unit;
    }
    return nullptr;
}

}  // namespace

std::optional<RepeatedFrames> RepeatedFrames::fromHeaders(const uint8_t* headers, size_t size) {
    if (!headers) return std::nullopt;
    const std::vector<NalUnit> units = annexBUnits(headers, size);
    const NalUnit* sequenceUnit = firstOfType(units, kSequenceSet);
    const NalUnit* pictureUnit = firstOfType(units, kPictureSet);
    if (!sequenceUnit || !pictureUnit) return std::nullopt;
    RepeatedFrames made;
    try {
        BitReader sequence(nalPayload(*sequenceUnit), 1);
        const uint32_t profile = sequence.bits(8);
        sequence.bits(16);  // constraint flags and level
        sequence.ue();      // the set's id
        if (kHighProfiles.count(profile)) {
            if (sequence.ue() == 3 && sequence.flag()) return std::nullopt;
            sequence.ue();  // bit depths
            sequence.ue();
            sequence.flag();
            if (sequence.flag()) return std::nullopt;  // scaling matrices
        }
        made.frameNumBits_ = static_cast<int>(sequence.ue()) + 4;
        made.orderType_ = sequence.ue();
        if (made.orderType_ == 0) made.orderBits_ = static_cast<int>(sequence.ue()) + 4;
        if (made.orderType_ == 1 || made.frameNumBits_ > 16 || made.orderBits_ > 16)
            return std::nullopt;
        if (sequence.ue() == 0) return std::nullopt;  // no reference frames
        sequence.flag();
        const uint32_t width = sequence.ue() + 1;
        const uint32_t height = sequence.ue() + 1;
        if (!sequence.flag()) return std::nullopt;  // interlaced
        made.macroblocks_ = width * height;

        BitReader picture(nalPayload(*pictureUnit), 1);
        BitWriter repeats;
        repeats.bits(pictureUnit->data[0], 8);
        made.pictureSetId_ = (picture.ue() + 1) % 256;
        repeats.ue(made.pictureSetId_);
        repeats.ue(picture.ue());  // the sequence set's id
        picture.flag();
        repeats.flag(false);  // CAVLC
        made.bottomFieldOrder_ = picture.flag();
        repeats.flag(made.bottomFieldOrder_);
        if (picture.ue() != 0) return std::nullopt;  // slice groups
        repeats.ue(0);
        repeats.ue(picture.ue());  // reference counts
        repeats.ue(picture.ue());
        picture.flag();
        repeats.flag(false);  // no weighted prediction
        repeats.bits(picture.bits(2), 2);
        repeats.se(picture.se());  // quantisers
        repeats.se(picture.se());
        repeats.se(picture.se());
        made.deblockingControl_ = picture.flag();
        repeats.flag(made.deblockingControl_);
        repeats.flag(picture.flag());
        made.redundantCount_ = picture.flag();
        repeats.flag(made.redundantCount_);
        for (const bool bit : picture.restBeforeStopBit()) repeats.flag(bit);
        made.pictureSet_ = annexBUnit(repeats.finish());
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    return made;
}

std::vector<uint8_t> RepeatedFrames::frame(int64_t sinceKey) const {
    if (sinceKey < 1) throw std::invalid_argument("a repeated frame follows a key frame");
    BitWriter slice;
    slice.bits(kSliceHeader, 8);
    slice.ue(0);  // the first macroblock
    slice.ue(kPSlice);
    slice.ue(pictureSetId_);
    // Every frame since the key frame is a reference frame: each counts one on from it.
    slice.bits(static_cast<uint32_t>(sinceKey % (int64_t{1} << frameNumBits_)), frameNumBits_);
    if (orderType_ == 0) {
        slice.bits(static_cast<uint32_t>(2 * sinceKey % (int64_t{1} << orderBits_)), orderBits_);
        if (bottomFieldOrder_) slice.se(0);
    }
    if (redundantCount_) slice.ue(0);
    slice.flag(true);  // one reference frame, the one before
    slice.ue(0);
    slice.flag(false);                    // the reference list as it is
    slice.flag(false);                    // the reference frames marked by a sliding window
    slice.se(0);                          // the quantiser of the picture set
    if (deblockingControl_) slice.ue(1);  // no deblocking
    slice.ue(macroblocks_);
    return annexBUnit(slice.finish());
}

}  // namespace show
