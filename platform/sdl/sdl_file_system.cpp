/*
 * Finds the program's folder once, at construction. It tries SDL's base path first, then the
 * folder part of argv[0], then ".". In both fallbacks it writes one line to errors. File checks
 * and reads go straight to the file_access helpers.
 */
#include "sdl_file_system.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include "file_access.h"

namespace show {

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// SDL reports the folder with a trailing separator; a root ("/", "C:\") keeps its separator.
std::string withoutTrailingSeparator(std::string folder) {
    // For example, "/" has size 1, "C:\" has size 3 with ':' at index 1, and "/opt/show/" becomes
    // "/opt/show".
    const bool root = folder.size() == 1 || (folder.size() == 3 && folder[1] == ':');
    if (!root && !folder.empty() && folder.back() == kSeparator) folder.pop_back();
    return folder;
}

// The folder part of the name the program was started by, if it has one: "show" for
// "show/presentation", "/" for "/presentation".
std::string folderOf(const std::string& invokedAs) {
    // On Windows both '\' and '/' count as separators.
    const std::size_t separator = invokedAs.find_last_of(kSeparator == '/' ? "/" : "\\/");
    if (separator == std::string::npos) return {};
    // A separator at index 0 keeps the root: "/presentation" gives "/".
    return separator == 0 ? invokedAs.substr(0, 1) : invokedAs.substr(0, separator);
}

}  // namespace

SdlFileSystem::SdlFileSystem(const char* invokedAs, std::ostream& errors) {
    if (char* base = SDL_GetBasePath()) {
        folder_ = withoutTrailingSeparator(base);
        SDL_free(base);
        return;
    }
    // The error text is read first, before later SDL calls can replace it.
    const std::string error = SDL_GetError();
    const std::string why = error.empty() ? std::string() : " (" + error + ")";
    // A null invokedAs is treated as an empty name, which leads to ".".
    folder_ = folderOf(invokedAs ? invokedAs : "");
    if (folder_.empty()) {
        folder_ = ".";
        errors << "presentation: cannot tell the program's own folder" << why
               << ": looking for the Sound folder in the current folder" << std::endl;
    } else {
        errors << "presentation: cannot tell the program's own folder" << why
               << ": looking for the Sound folder beside the name it was started by" << std::endl;
    }
}

bool SdlFileSystem::fileExists(const std::string& path) const { return regularFileExists(path); }

char SdlFileSystem::separator() const { return kSeparator; }

FileContents SdlFileSystem::readFile(const std::string& path, std::size_t largest) const {
    return readRegularFile(path, largest);
}

}  // namespace show
