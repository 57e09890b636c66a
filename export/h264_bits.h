#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace show {

// The NAL units of an H.264 stream in Annex B form (each after a 00 00 01 start code), as the
// encoder gives its headers: where each starts and how long it is.
struct NalUnit {
    const uint8_t* data = nullptr;
    size_t size = 0;
};
std::vector<NalUnit> annexBUnits(const uint8_t* data, size_t size);

// A NAL unit's payload without the 03 bytes that keep start codes out of it, and back: the
// payload made into a unit with a four-byte start code and those bytes put in.
std::vector<uint8_t> nalPayload(const NalUnit& unit);
std::vector<uint8_t> annexBUnit(const std::vector<uint8_t>& payload);

// Reads a payload's fields: fixed-width numbers and Exp-Golomb codes, first bit first. Reading
// past the end throws std::out_of_range.
class BitReader {
public:
    // Reads `payload`, from its `skipBytes`th byte (after a unit's header byte, say).
    BitReader(std::vector<uint8_t> payload, size_t skipBytes);
    uint32_t bits(int count);
    bool flag() { return bits(1) != 0; }
    uint32_t ue();
    int32_t se();
    // The bits from here up to the payload's stop bit (its last 1), which is not among them.
    std::vector<bool> restBeforeStopBit() const;

private:
    std::vector<uint8_t> payload_;
    size_t at_ = 0;
};

// Writes a payload's fields, first bit first.
class BitWriter {
public:
    void bits(uint32_t value, int count);
    void flag(bool value) { bits(value ? 1 : 0, 1); }
    void ue(uint32_t value);
    void se(int32_t value);
    // The payload, ended with its stop bit and zeros to the byte's end.
    std::vector<uint8_t> finish();

private:
    std::vector<uint8_t> bytes_;
    int used_ = 8;
};

}  // namespace show
