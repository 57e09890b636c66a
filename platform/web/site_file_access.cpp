// The show's sound and caption files in the browser: fetched from the site the page came from.
// The browser has no file system to stall and no threads to wait on, so a read is a fetch that the
// event loop waits for as long as its bytes keep arriving; a file the server refuses, or whose
// bytes stop, counts as missing.
#include <chrono>

#include "platform/sdl/file_access.h"
#include "site_fetch.h"

namespace show {

// A web server answers for the file as named; the letter case is its business.
std::string matchLetterCase(const std::string& path) { return path; }

FileContents readRegularFile(const std::string& path, std::uintmax_t largest) {
    std::string problem;
    auto bytes = fetchSiteFile(siteUrl(path), problem);
    if (!bytes) return {FileContents::Outcome::Missing, {}, "cannot fetch it: " + problem};
    if (bytes->size() > largest) return {FileContents::Outcome::Refused, {}, "file too large"};
    return {FileContents::Outcome::Read, std::string(bytes->begin(), bytes->end()), {}};
}

bool regularFileExists(const std::string& path) {
    std::string problem;
    return fetchSiteFile(siteUrl(path), problem).has_value();
}

// Nothing in the browser blocks without the page going on, so the work runs here and now.
bool runWithin(std::chrono::milliseconds, std::function<void()> work) {
    work();
    return true;
}

}  // namespace show
