#pragma once
#include <string>

#include "stage_changes.h"

namespace show {

// The caption shown over the stage at the bottom of the window, or none when the text is empty.
// A new caption counts as a change of the stage, so the window is redrawn for it.
class CaptionBand {
public:
    explicit CaptionBand(StageChanges& changes) : changes_(changes) {}

    const std::string& text() const { return text_; }
    void setText(const std::string& text) {
        if (text == text_) return;
        text_ = text;
        changes_.mark();
    }

private:
    StageChanges& changes_;
    std::string text_;
};

}  // namespace show
