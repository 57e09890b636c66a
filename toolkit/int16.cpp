/*
 * Converts values to 16-bit integers and throws OverflowError for anything out of range.
 */
#include "int16.h"

#include <cmath>

namespace show {

int16_t checkedInt16(long long value) {
    if (value < INT16_MIN || value > INT16_MAX) throw OverflowError();
    return static_cast<int16_t>(value);
}

double roundHalfEven(double value) { return std::nearbyint(value); }

int16_t roundToInt16(double value) {
    double r = roundHalfEven(value);
    // The test is written as a negation so that NaN, which fails both comparisons, also throws.
    if (!(r >= INT16_MIN && r <= INT16_MAX)) throw OverflowError();
    return static_cast<int16_t>(r);
}

}  // namespace show
