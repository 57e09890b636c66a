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
    // No progress on standard error.
    bool quiet = false;
};

// The design screen's size, the video's size unless asked otherwise.
constexpr PixelSize kDesignScreen{1366, 768};

// Exports the whole show, as auto-play plays it with nobody at the screen, to an MP4 file with
// captions and chapters, and its captions as a WebVTT file beside it (FILE.vtt for FILE.mp4).
// Runs in virtual time and needs no display. Both files are written under temporary names and
// renamed once complete; on any failure neither is left behind. Returns the exit status: 0 when
// both were written, 1 after one line on `errors` saying why not.
int exportShow(const ExportOptions& options, const FileSystem& files, const TtfFonts& fonts,
               std::ostream& errors);

// The captions file beside a video: FILE.vtt for FILE.mp4.
std::string captionsPathFor(const std::string& videoPath);

}  // namespace show
