/*
 * Turns FFmpeg's negative result codes into ExportError messages carrying FFmpeg's own
 * description.
 */
#include "ffmpeg_call.h"

extern "C" {
#include <libavutil/error.h>
}

namespace show {

std::string ffmpegError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

void check(int result, const std::string& what) {
    if (result < 0) throw ExportError(what + ": " + ffmpegError(result));
}

}  // namespace show
