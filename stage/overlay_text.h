#pragma once
#include <string>

#include "stage_changes.h"

namespace show {

// A line of text drawn over the stage (the caption, a short note to the viewer), or none when the
// text is empty. A new text counts as a change of the stage, so the window is redrawn for it.
class OverlayText {
public:
    explicit OverlayText(StageChanges& changes) : changes_(changes) {}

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
