// Defines page_location.h's calls with the browser's location and history.
#include "page_location.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace show {

namespace {
// clang-format off
// The location's search or hash as text the caller frees.
EM_JS(char*, locationPart, (int hash), {
    var part = hash ? location.hash : location.search;
    var size = lengthBytesUTF8(part) + 1;
    var text = _malloc(size);
    stringToUTF8(part, text, size);
    return text;
});
// The same address with another hash; history.replaceState keeps the page's history as it was.
EM_JS(void, replaceHash, (const char* hash), {
    var address = location.pathname + location.search + UTF8ToString(hash);
    try {
        history.replaceState(history.state, '', address);
    } catch (e) {
        console.warn('presentation: the address could not follow the slide: ' + e);
    }
});
// clang-format on

std::string readLocationPart(int hash) {
    const std::unique_ptr<char, decltype(&free)> text(locationPart(hash), &free);
    return text.get();
}
}  // namespace

std::string pageQuery() { return readLocationPart(0); }

std::string pageHash() { return readLocationPart(1); }

void replacePageHash(const std::string& hash) { replaceHash(hash.c_str()); }

}  // namespace show
