#pragma once
#include <ostream>
#include <string>

#include "platform/units.h"

namespace show {

class FileSystem;
class TtfFonts;

// What to export, and how.
struct ExportOptions {
    std::string path;
    // The video's size in pixels; the stage fills it as it fills a screen of that size.
    PixelSize size{1366, 768};
    // Frames a second, constant.
    int framesPerSecond = 25;
    // The live show's controls in the picture, as a screen recording shows them.
    bool controls = false;
    // The captions drawn into the picture too, where the live show draws them.
    bool burnCaptions = false;
    // Export even when sound files cannot be played, with silence in their place.
    bool allowMissingSound = false;
    // No progress on standard error.
    bool quiet = false;
};

// The design screen's size, the video's size unless asked otherwise.
constexpr PixelSize kDesignScreen{1366, 768};

// Exports the whole show, as auto-play plays it with nobody at the screen, to an MP4 file with
// captions and chapters, and its captions as a WebVTT file beside it (FILE.vtt for FILE.mp4).
// Runs in virtual time and needs no display. The destination is checked before any work; both
// files are written under temporary names and put in place once complete, the video first; on
// any failure or stop neither is touched. Returns the exit status after one line on `errors`
// saying why not: 0 when both were written, 1 after a failure, 2 for a destination that cannot
// be written, 128 + the signal's number when a signal stopped it.
int exportShow(const ExportOptions& options, const FileSystem& files, const TtfFonts& fonts,
               std::ostream& errors);

}  // namespace show
