#pragma once
#include <cstddef>
#include <string>

namespace show {

// A file being written under a temporary name beside its final one, ".NAME.PID.part", NAME cut
// short when the whole would be longer than the file system takes. Made new, so nothing already
// there is written through. Removed unless put in place; put in place over a regular file, it
// keeps that file's permissions (a private file stays private).
class TemporaryFile {
public:
    // Throws ExportError when the file cannot be made.
    explicit TemporaryFile(const std::string& finalPath);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }
    // Renames the file to its final name; throws ExportError when it cannot.
    void putInPlace();

private:
    std::string finalPath_;
    std::string path_;
    bool placed_ = false;
};

// Removes the temporary files that an export to `finalPath` left when it was killed: those of
// this naming whose process is gone. Those of an export still running are kept.
void removeStaleParts(const std::string& finalPath);

// The folder of a path ("." for a bare name), its last part, and the longest name the folder's
// file system takes.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);
size_t longestName(const std::string& folder);

}  // namespace show
