#include "site_fetch.h"

#include <emscripten.h>

#include <cstdlib>

namespace show {

namespace {

// Waits for the file (fetched ahead or now) and copies it into memory the caller frees. Returns
// its size, -1 when it cannot be fetched, -2 when the wait ran out. (JavaScript kept as written:
// the C++ formatter would break it.)
// clang-format off
EM_ASYNC_JS(int, fetchIntoMemory, (const char* url, int limitMs, unsigned char** bytes), {
    var result = await Module['siteFiles'].getWithin(UTF8ToString(url), limitMs);
    if (typeof result == 'number') return result;
    var copy = _malloc(Math.max(result.length, 1));
    HEAPU8.set(result, copy);
    HEAPU32[bytes >> 2] = copy;
    return result.length;
});

EM_JS(void, prefetchOne, (const char* url), { Module['siteFiles'].prefetch([UTF8ToString(url)]); });
// clang-format on

}  // namespace

std::string siteUrl(const std::string& path) {
    const auto start = path.find_first_not_of('/');
    return start == std::string::npos ? std::string() : path.substr(start);
}

std::optional<std::vector<unsigned char>> fetchSiteFile(const std::string& url,
                                                        std::chrono::milliseconds limit) {
    unsigned char* copy = nullptr;
    const int size = fetchIntoMemory(url.c_str(), static_cast<int>(limit.count()), &copy);
    if (size < 0) return std::nullopt;
    std::vector<unsigned char> bytes(copy, copy + size);
    std::free(copy);
    return bytes;
}

void prefetchSiteFiles(const std::vector<std::string>& urls) {
    for (const std::string& url : urls) prefetchOne(url.c_str());
}

}  // namespace show
