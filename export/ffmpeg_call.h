#pragma once
#include <stdexcept>
#include <string>

namespace show {

// Why the export failed, in words for the user.
class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// FFmpeg's text for one of its error codes.
std::string ffmpegError(int code);

// Throws ExportError ("what: FFmpeg's reason") when an FFmpeg call returned an error.
void check(int result, const std::string& what);

// Throws ExportError ("what: out of memory") when FFmpeg could not make an object.
template <typename T>
T* checkMade(T* made, const std::string& what) {
    if (!made) throw ExportError(what + ": out of memory");
    return made;
}

}  // namespace show
