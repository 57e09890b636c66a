#pragma once
#include "platform/file_system.h"

// The real file system; the program's folder is the folder of the running executable. A file is
// found as the player finds it: letter case matched, within a bounded wait.
class SdlFileSystem : public FileSystem {
public:
    SdlFileSystem();

    std::string programFolder() const override { return folder_; }
    bool fileExists(const std::string& path) const override;
    char separator() const override;
    FileContents readFile(const std::string& path, std::size_t largest) const override;

private:
    std::string folder_;
};
