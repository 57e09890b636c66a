#pragma once
#include <ostream>

#include "platform/file_system.h"

namespace show {

// The real file system; the program's folder is the folder of the running executable. A file is
// found as the player finds it: letter case matched, within a bounded wait.
class SdlFileSystem : public FileSystem {
public:
    // `invokedAs` is the name the program was started by (argv[0]). Where the system cannot say
    // where the executable is (a path longer than it can report, for one), the folder is taken
    // from that name, or else is the current folder; either way one line to `errors` says so.
    SdlFileSystem(const char* invokedAs, std::ostream& errors);

    std::string programFolder() const override { return folder_; }
    bool fileExists(const std::string& path) const override;
    char separator() const override;
    FileContents readFile(const std::string& path, std::size_t largest) const override;

private:
    std::string folder_;
};

}  // namespace show
