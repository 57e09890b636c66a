#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace show {

// One caption: its text (UTF-8, lines separated by '\n', markup removed) shown from startMs up to
// but not including endMs of the sound's position.
struct CaptionCue {
    int64_t startMs = 0;
    int64_t endMs = 0;
    std::string text;
};

// A caption file read, or why it was refused.
struct CaptionFile {
    bool ok = false;
    std::string error;
    std::vector<CaptionCue> cues;
};

// A caption file of the show is a few kilobytes; one larger than this is not read.
constexpr std::size_t kLargestCaptionFile = 1024 * 1024;

// Reads captions in WebVTT: the "WEBVTT" header, then cues of an optional identifier, a timing
// line "START --> END [settings]" and the text; NOTE, STYLE and REGION blocks are skipped, cue
// settings ignored, tags removed and character references decoded. The file must be valid UTF-8
// and its cues in order without overlapping, as the show shows one caption at a time; anything
// else refuses the whole file, with the line at fault in the error.
CaptionFile readWebVtt(std::string_view bytes);

}  // namespace show
