/*
 * Checks an export destination before anything is written. It derives the caption path from the
 * video path and follows each path if it is a link. Each followed file must be absent or a regular
 * file, with an existing folder that can be written and searched and a name that fits. Every
 * refusal throws ExportError with status 2, naming the path as given, escaped.
 */
#include "destination.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "ffmpeg_call.h"
#include "temporary_file.h"
#include "toolkit/escaped_text.h"

namespace show {

namespace {

[[noreturn]] void refuse(const std::string& path, const std::string& why) {
    throw ExportError("cannot export to " + escaped(path) + ": " + why, 2);
}

// The file a path names once links are followed, or the path itself when it is no link.
std::string followed(const std::string& path) {
    struct stat link {};
    // Only a link is followed; a missing or unreadable path comes back unchanged for checkFile to
    // judge.
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    // realpath allocates its result with malloc, so free releases it after the string is copied
    // out.
    const std::unique_ptr<char, decltype(&std::free)> target(realpath(path.c_str(), nullptr),
                                                             &std::free);
    if (!target) refuse(path, "it is a link to nothing");
    return target.get();
}

void checkFile(const std::string& asked, const std::string& path) {
    if (!path.empty() && path.back() == '/') refuse(asked, "it names a folder");
    struct stat info {};
    // A missing file is accepted, since it will be made. A name too long for stat is left to the
    // checks below. Any other stat failure is refused with the system's text.
    if (stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) refuse(asked, "it is a folder");
        if (!S_ISREG(info.st_mode)) {
            refuse(asked, "it is not a regular file (a device, a pipe or a socket)");
        }
    } else if (errno != ENOENT && errno != ENAMETOOLONG) {
        refuse(asked, std::strerror(errno));
    }
    const std::string folder = folderOf(path);
    struct stat folderInfo {};
    if (stat(folder.c_str(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode)) {
        refuse(asked, "its folder does not exist");
    }
    // Creating or replacing a file needs both write and search permission on its folder.
    if (access(folder.c_str(), W_OK | X_OK) != 0) refuse(asked, "its folder cannot be written");
    const size_t longest = longestName(folder);
    // For a folder that takes 255 bytes, say, a 300-byte name is refused with 255 in the message.
    if (nameOf(path).size() > longest) {
        refuse(asked, "the name is longer than the file system takes (" + std::to_string(longest) +
                          " bytes)");
    }
}

}  // namespace

std::string captionsPathFor(const std::string& videoPath) {
    const auto dot = videoPath.find_last_of('.');
    const auto slash = videoPath.find_last_of('/');
    // When there is no dot, the dot is only in a folder name, or the dot starts the file name,
    // .vtt is appended. So dir.v2/talk gives dir.v2/talk.vtt, .show gives .show.vtt, and talk.mp4
    // gives talk.vtt.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) ||
        dot == slash + 1) {
        return videoPath + ".vtt";
    }
    return videoPath.substr(0, dot) + ".vtt";
}

Destination checkDestination(const std::string& path) {
    if (!path.empty() && path.back() == '/') refuse(path, "it names a folder");
    const std::string captions = captionsPathFor(path);
    // A name ending in .vtt maps to itself, so the video and the captions would be one file.
    if (captions == path) refuse(path, "the video's name must not end in .vtt");
    // The followed paths are checked, while refusals name the paths as asked.
    Destination destination{followed(path), followed(captions)};
    checkFile(path, destination.video);
    checkFile(captions, destination.captions);
    return destination;
}

}  // namespace show
