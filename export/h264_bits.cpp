/*
 * Splits an Annex B stream into NAL units and moves between a unit's bytes and its payload by
 * removing or inserting 03 bytes. It also reads and writes payload fields bit by bit, highest bit
 * first. BitReader keeps a bit position in its own copy of the payload. BitWriter tracks how many
 * bits of its last byte are used, starting at 8 so the first bit opens a byte.
 */
#include "h264_bits.h"

#include <stdexcept>

namespace show {

namespace {

bool startCodeAt(const uint8_t* data, size_t size, size_t at) {
    return at + 3 <= size && data[at] == 0 && data[at + 1] == 0 && data[at + 2] == 1;
}

}  // namespace

std::vector<NalUnit> annexBUnits(const uint8_t* data, size_t size) {
    std::vector<NalUnit> units;
    size_t at = 0;
    while (at < size && !startCodeAt(data, size, at)) ++at;
    while (at < size) {
        const size_t start = at + 3;
        size_t end = start;
        while (end < size && !startCodeAt(data, size, end)) ++end;
        const size_t next = end;
        // The zero before a four-byte start code belongs to the next unit's start code.
        while (end > start && data[end - 1] == 0) --end;
        // Back-to-back start codes leave empty units, which are not listed.
        if (end > start) units.push_back({data + start, end - start});
        at = next;
    }
    return units;
}

std::vector<uint8_t> nalPayload(const NalUnit& unit) {
    std::vector<uint8_t> payload;
    payload.reserve(unit.size);
    int zeros = 0;
    for (size_t i = 0; i < unit.size; ++i) {
        const uint8_t byte = unit.data[i];
        // A 03 after two zeros is dropped and the count restarts, so both 03 bytes go from 00 00
        // 03 00 00 03.
        if (zeros >= 2 && byte == 3) {
            zeros = 0;
            continue;
        }
        zeros = byte == 0 ? zeros + 1 : 0;
        payload.push_back(byte);
    }
    return payload;
}

std::vector<uint8_t> annexBUnit(const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> unit{0, 0, 0, 1};
    int zeros = 0;
    for (const uint8_t byte : payload) {
        // After two zeros, a byte of 00 to 03 gets a 03 in front: payload 00 00 01 becomes 00 00
        // 03 01.
        if (zeros >= 2 && byte <= 3) {
            unit.push_back(3);
            zeros = 0;
        }
        zeros = byte == 0 ? zeros + 1 : 0;
        unit.push_back(byte);
    }
    return unit;
}

BitReader::BitReader(std::vector<uint8_t> payload, size_t skipBytes)
    : payload_(std::move(payload)), at_(skipBytes * 8) {}

uint32_t BitReader::bits(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i, ++at_) {
        // Reading past the payload throws before any value is returned.
        if (at_ >= payload_.size() * 8) throw std::out_of_range("past the end of an H.264 unit");
        value = value << 1 | ((payload_[at_ / 8] >> (7 - at_ % 8)) & 1u);
    }
    return value;
}

uint32_t BitReader::ue() {
    int zeros = 0;
    while (bits(1) == 0) {
        if (++zeros > 31) throw std::out_of_range("an Exp-Golomb code too long");
    }
    // Bits 00111 have two zeros and then the one; suffix 11 gives 4 - 1 + 3 = 6. The limit of 31
    // zeros keeps the shift and the value within 32 bits.
    return (uint32_t{1} << zeros) - 1 + bits(zeros);
}

int32_t BitReader::se() {
    const uint32_t code = ue();
    // Codes 1, 2, 3, 4 give 1, -1, 2, -2, and code 0 gives 0.
    const auto magnitude = static_cast<int32_t>((code + 1) / 2);
    return code % 2 ? magnitude : -magnitude;
}

std::vector<bool> BitReader::restBeforeStopBit() const {
    size_t stop = payload_.size() * 8;
    while (stop > at_ && ((payload_[(stop - 1) / 8] >> (7 - (stop - 1) % 8)) & 1u) == 0) --stop;
    if (stop == at_) throw std::out_of_range("an H.264 unit without its stop bit");
    std::vector<bool> rest;
    // bit + 1 < stop leaves the stop bit out.
    for (size_t bit = at_; bit + 1 < stop; ++bit)
        rest.push_back(((payload_[bit / 8] >> (7 - bit % 8)) & 1u) != 0);
    return rest;
}

void BitWriter::bits(uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        // A full last byte, or none yet, makes room with a zero byte.
        if (used_ == 8) {
            bytes_.push_back(0);
            used_ = 0;
        }
        bytes_.back() = static_cast<uint8_t>(bytes_.back() | ((value >> i) & 1u) << (7 - used_));
        ++used_;
    }
}

void BitWriter::ue(uint32_t value) {
    const uint64_t code = uint64_t{value} + 1;
    int length = 0;
    while ((code >> length) > 1) ++length;
    bits(0, length);
    bits(1, 1);
    bits(static_cast<uint32_t>(code - (uint64_t{1} << length)), length);
}

void BitWriter::se(int32_t value) {
    // Positive v becomes 2v - 1, and zero or negative v becomes -2v, the inverse of BitReader::se.
    ue(value > 0 ? static_cast<uint32_t>(value) * 2 - 1 : static_cast<uint32_t>(-value) * 2);
}

std::vector<uint8_t> BitWriter::finish() {
    bits(1, 1);
    // The bits after the stop bit are already zero. Marking the byte full ends the payload there.
    used_ = 8;
    return bytes_;
}

}  // namespace show
