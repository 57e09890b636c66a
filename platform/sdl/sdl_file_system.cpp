#include "sdl_file_system.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include "file_access.h"

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// SDL reports the folder with a trailing separator; a root ("/", "C:\") keeps its separator.
std::string withoutTrailingSeparator(std::string folder) {
    const bool root = folder.size() == 1 || (folder.size() == 3 && folder[1] == ':');
    if (!root && !folder.empty() && folder.back() == kSeparator) folder.pop_back();
    return folder;
}

}  // namespace

SdlFileSystem::SdlFileSystem() {
    char* base = SDL_GetBasePath();
    folder_ = base ? withoutTrailingSeparator(base) : std::string(".");
    SDL_free(base);
}

bool SdlFileSystem::fileExists(const std::string& path) const { return regularFileExists(path); }

char SdlFileSystem::separator() const { return kSeparator; }

FileContents SdlFileSystem::readFile(const std::string& path, std::size_t largest) const {
    return readRegularFile(path, largest);
}
