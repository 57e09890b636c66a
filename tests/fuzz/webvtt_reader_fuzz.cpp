// libFuzzer target for the caption reader, the program's one parser of outside text: any bytes
// must be read or refused without a crash, a leak or undefined behaviour, and what is read must
// keep the reader's promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "captions/webvtt_reader.h"

namespace show {

namespace {

void require(bool promise) {
    if (!promise) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CaptionFile file =
        readWebVtt(std::string_view(reinterpret_cast<const char*>(data), size));
    require(file.ok == file.error.empty());
    require(file.ok || file.cues.empty());
    int64_t previousEnd = 0;
    for (const CaptionCue& cue : file.cues) {
        require(cue.startMs >= previousEnd && cue.endMs > cue.startMs);
        // The text goes to the renderer as a C string.
        require(!cue.text.empty() && cue.text.find('\0') == std::string::npos);
        previousEnd = cue.endMs;
    }
    return 0;
}

}  // namespace show
