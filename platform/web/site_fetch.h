#pragma once
#include <optional>
#include <string>
#include <vector>

namespace show {

// Files of the web site the program was loaded from, fetched while it runs. The event loop waits
// for a fetch as the desktop waits for a file read: the page itself stays responsive meanwhile. A
// fetch is waited for as long as its bytes keep arriving (page.js).

// The URL, relative to the page, of a path in the program's file system ("/Sound/Title.mp3").
std::string siteUrl(const std::string& path);

// The file's bytes, or nothing when the server does not have it, the fetch fails or its bytes
// stop arriving; then `problem` says why, for a host to act on ("HTTP 404 Not Found
// (Sound/Title.0123456789ab.mp3)").
std::optional<std::vector<unsigned char>> fetchSiteFile(const std::string& url,
                                                        std::string& problem);

// Starts fetching these files in the background, in this order, after those asked for before.
void prefetchSiteFiles(const std::vector<std::string>& urls);

}  // namespace show
