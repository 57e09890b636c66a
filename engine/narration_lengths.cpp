/*
 * Caches each file's length on first request; a file without one is kept as 0.
 */
#include "narration_lengths.h"

namespace show {

double NarrationLengths::seconds(const std::string& path) {
    auto it = known_.find(path);
    if (it == known_.end()) it = known_.emplace(path, player_.length(path).value_or(0)).first;
    return it->second;
}

}  // namespace show
