#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "stage/stage.h"

namespace show {

// Decides when a tooltip shows: once the pointer has rested for half a second on a visible
// picture element with a tooltip text. It goes away when the pointer moves, a button is pressed,
// the pointer leaves the window, or the element under the pointer no longer has that text.
// Positions are logical pixels of the client area.
class TooltipTracker {
public:
    explicit TooltipTracker(const Stage& stage) : stage_(stage) {}

    // Each returns true when a shown tooltip was hidden.
    bool pointerMoved(int x, int y, int64_t now);
    bool pointerPressed();
    bool pointerLeft();
    // Shows or hides the tooltip as the rest time and the stage say; true if that changed.
    bool update(int64_t now);
    // When update() next has something to do, if ever.
    std::optional<int64_t> nextUpdate() const;

    bool shown() const { return shown_; }
    const std::string& text() const { return text_; }
    int pointerX() const { return x_; }
    int pointerY() const { return y_; }

private:
    bool hide();
    std::string textUnderPointer() const;

    const Stage& stage_;
    int x_ = 0;
    int y_ = 0;
    std::optional<int64_t> restingSince_;
    bool shown_ = false;
    std::string text_;
};

}  // namespace show
