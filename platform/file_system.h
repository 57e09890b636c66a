#pragma once
#include <cstddef>
#include <string>

namespace show {

// A small file read whole: its bytes, or that it is missing, or why it could not be read. No answer
// in time is no answer about the file itself: asked again later, the folder may well answer.
struct FileContents {
    enum class Outcome { Read, Missing, Refused, NoAnswer };
    Outcome outcome = Outcome::Missing;
    std::string bytes;
    std::string error;
};

// What the show asks of the file system: where the program lives and whether a file exists.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The program's folder, without a trailing separator (except at a root).
    virtual std::string programFolder() const = 0;
    // True only for an existing regular file (a folder or a named pipe is not a file). Never
    // blocks for long, even on a folder that does not answer.
    virtual bool fileExists(const std::string& path) const = 0;
    // The separator to join folder and file names with.
    virtual char separator() const = 0;
    // Reads a regular file of at most `largest` bytes. Anything else (a folder, a named pipe, a
    // larger file) is refused; a file system that does not answer in time gives NoAnswer. Never
    // blocks for long.
    virtual FileContents readFile(const std::string& path, std::size_t largest) const = 0;
};

}  // namespace show
