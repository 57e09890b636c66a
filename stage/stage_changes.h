#pragma once
#include <cstdint>

namespace show {

// Counts changes to anything drawn, so the real loop redraws only when the stage has changed.
class StageChanges {
public:
    void mark() { ++count_; }
    uint64_t count() const { return count_; }

private:
    uint64_t count_ = 1;
};

}  // namespace show
