// Defines the page's side of the keys its controls press (platform/web/page_keys.h).
#include "page_keys.h"

#include <emscripten.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/key_codes.h"

namespace show {

namespace {

// Pause, captions, mute, volume up and down, leaving the show, and the contents.
constexpr int16_t kControlKeys[] = {kVkSpace, kVkC, kVkM, kVkUp, kVkDown, kVkX, kVkG};

// One name for the callback's type: the macro below reads its parameters as a plain list.
using KeyCallback = void (*)(PageKeys*, int);

// clang-format off
EM_JS(void, listenToPageKeys, (PageKeys* keys, KeyCallback pressed), {
    Module['pressShowKey'] = function(code) { dynCall('vii', pressed, [keys, code | 0]); };
});
EM_JS(void, stopListeningToPageKeys, (), { delete Module['pressShowKey']; });
// clang-format on

}  // namespace

PageKeys::PageKeys(std::function<void(int16_t)> press) : press_(std::move(press)) {
    listenToPageKeys(this, &PageKeys::pressed);
}

PageKeys::~PageKeys() { stopListeningToPageKeys(); }

void PageKeys::pressed(PageKeys* keys, int keyCode) {
    const auto known = std::find(std::begin(kControlKeys), std::end(kControlKeys), keyCode);
    if (known != std::end(kControlKeys)) keys->press_(*known);
}

}  // namespace show
