#pragma once
#include <string>

#include "stage_changes.h"

namespace show {

// A short note to the viewer over the stage, such as "Muted" or "Paused", or none when the text
// is empty. A new note counts as a change of the stage, so the window is redrawn for it.
class ScreenNote {
public:
    explicit ScreenNote(StageChanges& changes) : changes_(changes) {}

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
