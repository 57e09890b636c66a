/*
 * Makes a hidden, uniquely named file beside a final path and removes it on destruction unless
 * putInPlace renamed it over the final path. The name is "." + stem + "." + pid, an optional "-N"
 * and ".part". removeStaleParts deletes such files whose process no longer exists.
 */
#include "temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ffmpeg_call.h"
#include "toolkit/escaped_text.h"
#include "toolkit/handle.h"

namespace show {

namespace {

constexpr const char* kSuffix = ".part";
// Room the temporary name adds to the final one: two dots, a process number of up to ten
// digits, a "-N" for a second try and the suffix.
constexpr size_t kAddedRoom = 2 + 10 + 4 + 5;

// The final name as it starts the temporary one: cut, at a character's start, to leave room.
std::string stemFor(const std::string& finalPath) {
    std::string name = nameOf(finalPath);
    const size_t longest = longestName(folderOf(finalPath));
    if (name.size() + kAddedRoom > longest) {
        // With a 255-byte limit and 21 bytes of added room, the name is cut to 234 bytes, then
        // moved back to a character's start. A limit no larger than the room leaves a cut of 1.
        size_t cut = longest > kAddedRoom ? longest - kAddedRoom : 1;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return name;
}

std::string folderPrefix(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The process number in a temporary name of this stem ("." stem "." digits ["-" digits] ".part"),
// or 0 when the name is not one.
pid_t partOwner(const std::string& name, const std::string& stem) {
    const std::string head = "." + stem + ".";
    const size_t suffix = std::strlen(kSuffix);
    // The name must be strictly longer than head plus suffix, so the middle is never empty.
    if (name.size() <= head.size() + suffix || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - suffix, suffix, kSuffix) != 0) {
        return 0;
    }
    const std::string middle = name.substr(head.size(), name.size() - head.size() - suffix);
    const auto dash = middle.find('-');
    const std::string pid = middle.substr(0, dash);
    // A name without "-N" is a first try.
    const std::string attempt = dash == std::string::npos ? "1" : middle.substr(dash + 1);
    const auto digits = [](const std::string& s) {
        return !s.empty() && s.size() <= 10 && s.find_first_not_of("0123456789") == s.npos;
    };
    if (!digits(pid) || !digits(attempt)) return 0;
    return static_cast<pid_t>(std::stoll(pid));
}

}  // namespace

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // A path without a slash is in the current folder, and a single leading slash means the root.
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

size_t longestName(const std::string& folder) {
    const long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
    // 255 is used when pathconf fails or reports no limit.
    return longest > 0 ? static_cast<size_t>(longest) : 255;
}

TemporaryFile::TemporaryFile(const std::string& finalPath) : finalPath_(finalPath) {
    const std::string stem =
        folderPrefix(finalPath) + "." + stemFor(finalPath) + "." + std::to_string(getpid());
    for (int attempt = 0;; ++attempt) {
        path_ = stem + (attempt ? "-" + std::to_string(attempt) : "") + kSuffix;
        // O_EXCL makes the creation fail when the name exists, so a name is never shared. The loop
        // retries with "-1", "-2" and so on.
        const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Only the name is kept; the file is reopened later by path.
            close(fd);
            break;
        }
        // Any error other than an existing name fails at once, and after attempt 100 the search
        // gives up.
        if (errno != EEXIST || attempt == 100) {
            throw ExportError("cannot write " + escaped(finalPath) + ": " + std::strerror(errno));
        }
    }
}

TemporaryFile::~TemporaryFile() {
    if (!placed_) std::remove(path_.c_str());
}

void TemporaryFile::putInPlace() {
    struct stat replaced {};
    // The new file takes the permission bits of a regular file it replaces; otherwise it keeps the
    // mode it was created with.
    if (stat(finalPath_.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode)) {
        chmod(path_.c_str(), replaced.st_mode & 07777);
    }
    if (std::rename(path_.c_str(), finalPath_.c_str()) != 0) {
        throw ExportError("cannot write " + escaped(finalPath_) + ": " + std::strerror(errno));
    }
    // Stops the destructor from removing the file now at the final path.
    placed_ = true;
}

void removeStaleParts(const std::string& finalPath) {
    const std::string folder = folderOf(finalPath);
    const std::string stem = stemFor(finalPath);
    const Handle<DIR, closedir> listing(opendir(folder.c_str()));
    if (!listing) return;
    while (const dirent* entry = readdir(listing.get())) {
        const pid_t owner = partOwner(entry->d_name, stem);
        // Removal goes ahead only when kill reports no such process. Parts of running processes,
        // this one's included, and of processes that cannot be signalled are kept.
        if (owner <= 0 || kill(owner, 0) == 0 || errno != ESRCH) continue;
        const std::string part = folderPrefix(finalPath) + entry->d_name;
        // lstat leaves symbolic links and other non-regular entries alone.
        struct stat info {};
        if (lstat(part.c_str(), &info) == 0 && S_ISREG(info.st_mode)) std::remove(part.c_str());
    }
}

}  // namespace show
