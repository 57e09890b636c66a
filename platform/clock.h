#pragma once
#include <cstdint>

namespace show {

// Milliseconds since an arbitrary start: real time on the desktop, virtual time in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t nowMs() const = 0;
};

}  // namespace show
