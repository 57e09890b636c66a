#pragma once
#include <set>
#include <string>

#include "platform/file_system.h"

// A program folder in which only the files a test names exist.
class SimFileSystem : public FileSystem {
public:
    explicit SimFileSystem(std::string folder = "/opt/show") : folder_(std::move(folder)) {}

    void addFile(const std::string& path) { files_.insert(path); }
    void removeFile(const std::string& path) { files_.erase(path); }

    std::string programFolder() const override { return folder_; }
    bool fileExists(const std::string& path) const override { return files_.count(path) > 0; }
    char separator() const override { return '/'; }

private:
    std::string folder_;
    std::set<std::string> files_;
};
