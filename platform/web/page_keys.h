#pragma once
#include <cstdint>
#include <functional>

namespace show {

// The page's own controls (its control bar) act through the show's keys: while this lives,
// Module.pressShowKey(code) in the page hands `press` one of the keys the controls offer (Space,
// C, M, Up, Down, X, G, as Windows virtual-key codes); any other code is ignored.
class PageKeys {
public:
    explicit PageKeys(std::function<void(int16_t keyCode)> press);
    ~PageKeys();
    PageKeys(const PageKeys&) = delete;
    PageKeys& operator=(const PageKeys&) = delete;

private:
    static void pressed(PageKeys* keys, int keyCode);
    std::function<void(int16_t)> press_;
};

}  // namespace show
