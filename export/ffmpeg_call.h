#pragma once
#include <stdexcept>
#include <string>

namespace show {

// Why the export failed, in words for the user, with the program's exit status: 1 for a failure,
// 2 for a wrong argument (such as a destination that cannot be written), 128 + the signal's
// number for a stop asked for by a signal.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const std::string& what, int exitStatus = 1)
        : std::runtime_error(what), exitStatus_(exitStatus) {}
    int exitStatus() const { return exitStatus_; }

private:
    int exitStatus_;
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
