#include "site_fetch.h"

#include <emscripten.h>

#include <cstdlib>

namespace show {

namespace {

// Waits for the file (fetched ahead or now) and copies it into memory the caller frees. Returns
// its size, or -1 when it cannot be fetched. (JavaScript kept as written: the C++ formatter would
// break it.)
// clang-format off
EM_ASYNC_JS(int, fetchIntoMemory, (const char* url, unsigned char** bytes), {
    var result = await Module['siteFiles'].get(UTF8ToString(url));
    if (result === null) return -1;
    var copy = _malloc(Math.max(result.length, 1));
    HEAPU8.set(result, copy);
    HEAPU32[bytes >> 2] = copy;
    return result.length;
});

// Why the file could not be fetched; freed by the caller.
EM_JS(char*, fetchProblem, (const char* url), {
    var text = Module['siteFiles'].problem(UTF8ToString(url));
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
EM_JS(void, prefetchOne, (const char* url), { Module['siteFiles'].prefetch([UTF8ToString(url)]); });
// clang-format on

}  // namespace

std::string siteUrl(const std::string& path) {
    const auto start = path.find_first_not_of('/');
    return start == std::string::npos ? std::string() : path.substr(start);
}

std::optional<std::vector<unsigned char>> fetchSiteFile(const std::string& url,
                                                        std::string& problem) {
    unsigned char* copy = nullptr;
    const int size = fetchIntoMemory(url.c_str(), &copy);
    if (size < 0) {
        char* text = fetchProblem(url.c_str());
        problem = text;
        std::free(text);
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(copy, copy + size);
    std::free(copy);
    return bytes;
}

void prefetchSiteFiles(const std::vector<std::string>& urls) {
    for (const std::string& url : urls) prefetchOne(url.c_str());
}

}  // namespace show
