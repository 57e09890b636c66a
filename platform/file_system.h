#pragma once
#include <string>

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
};
