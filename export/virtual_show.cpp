#include "virtual_show.h"

namespace show {

namespace {
// Without a window manager there is no frame, as on a kiosk or a bare X server.
constexpr SimWindow::Frame kNoFrame{0, 0};
}  // namespace

VirtualShow::VirtualShow(PrimaryScreen screen, const FileSystem& files, const TextMeasurer& text,
                         SoundBank& sounds, std::ostream& errors)
    : window_(screen, kNoFrame, frmMain::kClientSize),
      player_(clock_, sounds),
      platform_{window_, player_, files, clock_, text, errors} {}

void VirtualShow::start() {
    form_ = std::make_unique<frmMain>(platform_);
    form_->load();
    // The splash ends with the tick of its timer, which turns the window into the start screen.
    while (!ended() && form_->Timer2.enabled()) step();
    originMs_ = clock_.nowMs();
}

std::optional<int64_t> VirtualShow::nextMs() const {
    if (ended()) return std::nullopt;
    const auto due = form_->nextTimerDue();
    if (!due) return std::nullopt;
    return *due - originMs_;
}

void VirtualShow::step() {
    const auto due = form_->nextTimerDue();
    if (ended() || !due) return;
    if (*due > clock_.nowMs()) clock_.set(*due);
    form_->runDueTimers();
    clickStartWhenTitleComplete();
}

void VirtualShow::advanceTo(int64_t ms) {
    for (auto next = nextMs(); next && *next <= ms; next = nextMs()) step();
    if (!ended() && nowMs() < ms) clock_.set(ms + originMs_);
}

// The viewer clicks "Click to Start" at the moment the title card is complete.
void VirtualShow::clickStartWhenTitleComplete() {
    frmMain& f = *form_;
    if (clicked_ || ended() || f.SlideIndex != 0 || f.Image1.picture() != f.Image4.picture()) {
        return;
    }
    clicked_ = true;
    const double x = f.Label1.left() + f.Label1.width() / 2;
    const double y = f.Label1.top() + f.Label1.height() / 2;
    f.mouseDown(x, y, false);
    f.mouseUp(x, y);
}

std::vector<SoundSpan> VirtualShow::sounds() const {
    std::vector<SoundSpan> spans = player_.spans();
    for (SoundSpan& span : spans) span.atMs -= originMs_;
    return spans;
}

}  // namespace show
