/*
 * Shows a picture element's tooltip text once the pointer has rested kRestMs on it. Moving
 * restarts the rest timer, while pressing or leaving cancels it, and each hides a tooltip that is
 * shown. The caller runs update() at nextUpdate()'s time; once update() looks up the text, it
 * clears the timer.
 */
#include "tooltip_tracker.h"

#include "platform/units.h"
#include "stage/picture_box.h"

namespace show {

namespace {
constexpr int64_t kRestMs = 500;
}  // namespace

bool TooltipTracker::pointerMoved(int x, int y, int64_t now) {
    x_ = x;
    y_ = y;
    restingSince_ = now;
    return hide();
}

bool TooltipTracker::pointerPressed() {
    restingSince_.reset();
    return hide();
}

bool TooltipTracker::pointerLeft() { return pointerPressed(); }

bool TooltipTracker::hide() {
    if (!shown_) return false;
    shown_ = false;
    text_.clear();
    return true;
}

std::string TooltipTracker::textUnderPointer() const {
    const auto* box =
        dynamic_cast<const PictureBox*>(stage_.elementAt(x_ * kTwipsPerPixel, y_ * kTwipsPerPixel));
    return box ? box->toolTipText() : std::string();
}

bool TooltipTracker::update(int64_t now) {
    // While a tooltip is shown, it hides only when the text under the pointer differs from the
    // shown text.
    if (shown_) return textUnderPointer() != text_ && hide();
    if (!restingSince_ || now < *restingSince_ + kRestMs) return false;
    restingSince_.reset();
    text_ = textUnderPointer();
    shown_ = !text_.empty();
    return shown_;
}

std::optional<int64_t> TooltipTracker::nextUpdate() const {
    if (!restingSince_) return std::nullopt;
    return *restingSince_ + kRestMs;
}

}  // namespace show
