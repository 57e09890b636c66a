// Defines saved_viewer_state.h's calls with the page's localStorage, which the browser keeps for
// the site: a reload or a later visit finds the place where the last viewing ended.
#include <emscripten.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "platform/sdl/saved_viewer_state.h"

namespace show {

namespace {

constexpr const char* kStorageKey = "voxtally-presentation.viewer-state";

// clang-format off
// The stored text; or null with *refused set when the browser refuses the storage (a private
// window, storage switched off); the caller frees the text.
EM_JS(char*, storedText, (const char* key, int* refused), {
    var text;
    try {
        text = localStorage.getItem(UTF8ToString(key));
    } catch (e) {
        HEAP32[refused >> 2] = 1;
        return 0;
    }
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// Stores the text (or removes it when null); false when the browser refuses.
EM_JS(int, storeText, (const char* key, const char* text), {
    try {
        if (text) localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        else localStorage.removeItem(UTF8ToString(key));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

}  // namespace

SavedViewerState::SavedViewerState(std::ostream& errors)
    : errors_(errors), where_(std::string("the page's storage, ") + kStorageKey) {}

ViewerState::Reading SavedViewerState::read() const {
    int refused = 0;
    const std::unique_ptr<char, decltype(&free)> text(storedText(kStorageKey, &refused), &free);
    if (refused) return {Reading::Outcome::Unreadable, "", "the browser refuses the storage"};
    if (!text) return {};
    return {Reading::Outcome::Read, text.get(), ""};
}

// One setItem replaces the whole text at once.
void SavedViewerState::write(const std::string& text) {
    if (storeText(kStorageKey, text.c_str()) || writeFailed_) return;
    writeFailed_ = true;
    errors_ << "presentation: cannot keep the place in the show in " << where_
            << "; the next visit starts from the beginning" << std::endl;
}

void SavedViewerState::clear() { storeText(kStorageKey, nullptr); }

int64_t SavedViewerState::secondsSince1970() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace show
