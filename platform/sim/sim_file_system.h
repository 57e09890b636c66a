#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/file_system.h"

namespace show {

// A program folder in which only the files a test names exist; a file read has the contents a
// test gave it, or none.
class SimFileSystem : public FileSystem {
public:
    explicit SimFileSystem(std::string folder = "/opt/show") : folder_(std::move(folder)) {}

    void addFile(const std::string& path) { files_.insert(path); }
    void removeFile(const std::string& path) {
        files_.erase(path);
        contents_.erase(path);
    }
    void addFile(const std::string& path, std::string contents) {
        files_.insert(path);
        contents_[path] = std::move(contents);
    }

    // Until answering() is called again, reading any file gets no answer, as from a folder that
    // has stalled.
    void stall() { stalled_ = true; }
    void answer() { stalled_ = false; }

    std::string programFolder() const override { return folder_; }
    bool fileExists(const std::string& path) const override { return files_.count(path) > 0; }
    char separator() const override { return '/'; }
    FileContents readFile(const std::string& path, std::size_t largest) const override {
        if (stalled_) {
            return {FileContents::Outcome::NoAnswer, {}, "no answer from the file system in time"};
        }
        if (!fileExists(path)) return {};
        const auto it = contents_.find(path);
        const std::string bytes = it == contents_.end() ? std::string() : it->second;
        if (bytes.size() > largest) return {FileContents::Outcome::Refused, {}, "file too large"};
        return {FileContents::Outcome::Read, bytes, {}};
    }

private:
    std::string folder_;
    bool stalled_ = false;
    std::set<std::string> files_;
    std::map<std::string, std::string> contents_;
};

}  // namespace show
