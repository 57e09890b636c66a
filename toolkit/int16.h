#pragma once
#include <cstdint>
#include <stdexcept>

namespace show {

// The show keeps its counters and recorded sizes as 16-bit values. Arithmetic on them is checked:
// a result outside -32768..32767 is an error, never a silent wrap.
class OverflowError : public std::overflow_error {
public:
    OverflowError() : std::overflow_error("Overflow") {}
};

// The value as a 16-bit integer, or OverflowError.
int16_t checkedInt16(long long value);

// Rounds to the nearest integer, a value exactly halfway going to the even neighbour, then checks
// the 16-bit range.
int16_t roundToInt16(double value);

// Nearest integer, halves to even, without a range check.
double roundHalfEven(double value);

}  // namespace show
