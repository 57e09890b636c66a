#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "captions/webvtt_reader.h"
#include "recording_player.h"

namespace show {

class FileSystem;
class VirtualShow;

// One chapter of the video: a slide, from its set-up to the next slide's.
struct Chapter {
    int slide = 0;
    int64_t startMs = 0;
    int64_t endMs = 0;
    std::string title;
};

// The whole show's course, found by playing it once in virtual time before anything is drawn:
// its length, what sounded when and the slides' chapters. Times are the video's milliseconds.
struct ShowPlan {
    int64_t lengthMs = 0;
    std::vector<SoundSpan> sounds;
    std::vector<Chapter> chapters;
};

// The most text of one caption, in bytes: what a sample of an MP4 caption track holds (its
// length is kept in 16 bits). Longer captions are cut, the same in the track and the WebVTT file.
constexpr size_t kLongestCaption = 65535;

// Plays the started show to its end and notes its course; a stop asked for by a signal ends it
// (ExportError).
ShowPlan planShow(VirtualShow& show);

// The slide on screen at a moment of the video, or -1 before the first.
int slideAt(const ShowPlan& plan, int64_t ms);

// The captions of every sound that played, from the WebVTT file beside it, moved onto the video's
// timeline, cut to the stretch that played and to kLongestCaption at a character's start. A caption
// file that cannot be read gives one line on `errors` and no captions for its sound.
std::vector<CaptionCue> showCaptions(const std::vector<SoundSpan>& sounds, const FileSystem& files,
                                     std::ostream& errors);

// The captions as a WebVTT file.
std::string webVttText(const std::vector<CaptionCue>& cues);

}  // namespace show
