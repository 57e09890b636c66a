#include "saved_viewer_state.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace show {

namespace {

namespace fs = std::filesystem;

constexpr const char* kPackageName = "voxtally-presentation";
// A state file is a few lines; anything larger is not one.
constexpr std::uintmax_t kLargest = 4096;

// The user's state folder, or an empty path when the environment names none.
fs::path stateFolder() {
#ifdef _WIN32
    if (const char* local = std::getenv("LOCALAPPDATA"); local && *local) return local;
    return {};
#else
    // A relative XDG_STATE_HOME is to be ignored, as the base directory rules say.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') return state;
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return fs::path(home) / ".local" / "state";
    return {};
#endif
}

int processId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
}

}  // namespace

SavedViewerState::SavedViewerState(std::ostream& errors) : errors_(errors) {
    const fs::path folder = stateFolder();
    if (!folder.empty()) where_ = (folder / kPackageName / "viewer-state").string();
}

ViewerState::Reading SavedViewerState::read() const {
    if (where_.empty()) return {};
    std::error_code error;
    const fs::file_status status = fs::status(where_, error);
    if (!fs::exists(status)) return {};
    if (!fs::is_regular_file(status)) return {Reading::Outcome::Unreadable, "", "not a file"};
    if (fs::file_size(where_, error) > kLargest || error)
        return {Reading::Outcome::Unreadable, "", "larger than a state file"};
    std::ifstream in(where_, std::ios::binary);
    std::ostringstream text;
    if (!(in && text << in.rdbuf())) return {Reading::Outcome::Unreadable, "", "cannot be read"};
    return {Reading::Outcome::Read, text.str(), ""};
}

// Written beside the file under a name of this process, then renamed over it: a reader (or the
// next run after a crash) finds the old state or the new one.
void SavedViewerState::write(const std::string& text) {
    if (where_.empty()) return;
    const fs::path path(where_);
    const fs::path temporary = path.string() + "." + std::to_string(processId()) + ".tmp";
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        written = out && out << text && out.flush();
    }
    if (written) fs::rename(temporary, path, error);
    if (written && !error) return;
    fs::remove(temporary, error);
    if (writeFailed_) return;
    writeFailed_ = true;
    errors_ << "presentation: cannot keep the place in the show in " << where_
            << "; the next run starts from the beginning" << std::endl;
}

void SavedViewerState::clear() {
    if (where_.empty()) return;
    std::error_code error;
    fs::remove(where_, error);
}

int64_t SavedViewerState::secondsSince1970() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace show
