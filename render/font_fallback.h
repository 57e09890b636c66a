#pragma once
#include <memory>
#include <string>

namespace show {

// Finds, among the fonts installed on the system, one that has a character the show's own fonts
// lack (another script, emoji). Builds without a font configuration library find none, and draw
// such characters in the show's fonts as they are.
class FontFallback {
public:
    FontFallback();
    ~FontFallback();
    FontFallback(const FontFallback&) = delete;
    FontFallback& operator=(const FontFallback&) = delete;

    // The file of a font with the character, or empty when there is none.
    std::string fileFor(char32_t c) const;

private:
    struct System;
    std::unique_ptr<System> system_;
};

}  // namespace show
