#pragma once
#include <string>

namespace show {

// Where the export writes its two files: the video and the caption file beside it (FILE.vtt for
// FILE.mp4). A link to a regular file stands for the file it names, which is replaced while the
// link is kept.
struct Destination {
    std::string video;
    std::string captions;
};

// Checks, before any work, that both files can be written where asked. Refuses with ExportError
// (exit status 2, the path escaped for the terminal) a name that ends in a slash or in .vtt, a
// folder, a device, a pipe or anything else that is not a regular file, a link to nothing, a
// folder that is missing or cannot be written, and a name longer than the file system takes.
// Nothing is touched.
Destination checkDestination(const std::string& path);

// The captions file beside a video: FILE.vtt for FILE.mp4.
std::string captionsPathFor(const std::string& videoPath);

}  // namespace show
